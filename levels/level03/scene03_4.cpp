// The box on the right, open, with the hook and the lever handle in it.
#include "fr/Classes.h"
#include "fr/Scene.h"

namespace fr {

class scene03_4 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene03_4, "h1", "h2", "it1", "it2");

void scene03_4::setup() {
    struct Take {
        const char* hotspot;
        const char* picture;
        int item;
        int step;  // -1: the hook marks none
    };
    for (Take t : {Take{"h1", "it1", 1, -1}, Take{"h2", "it2", 2, 1}}) {
        onTapOf(t.hotspot, [this, t] {
            hide(t.hotspot);
            hide(t.picture);
            level().addItem(t.item);
            if (t.step >= 0) level().passAnswer(unsigned(t.step));
        });
    }
}

}  // namespace fr
