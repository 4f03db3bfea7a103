// The box on the left, taped shut; the knife cuts it open on the chain.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"

namespace fr::level03 {

class scene03_3 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene03_3, "h1", "it1", "it2");

void scene03_3::setup() {
    hide({"it1", "it2"});
    fit("h1", Knife, {.show = {"it2", "it1"}}, [this] {
        hide({"it1", "h1"});
        level().addItem(Chain);
        passAnswer(OpenLeftBox);
    });
}

}  // namespace fr::level03
