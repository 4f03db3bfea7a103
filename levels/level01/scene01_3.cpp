// The green desk lamp close, without a bulb. Lit, it shows the code on the paper beneath.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "scene01_1.h"

namespace fr {

class scene01_3 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_3, "h1", "it11", "it12", "tut1_mc");

void scene01_3::setup() {
    for (const char* part : {"it11", "it12", "tut1_mc"}) hide(part);
    onTapOf("h1", [this] {
        if (level().selectedItem.item != 5) return;
        level().passAnswer(2);
        level().removeSelectedItem();
        hide("h1");
        show("it11");
        show("it12");
        showIn(0, "lamp_mc");
        showIn(3, "h1");
        show("tut1_mc");
        auto& room = level().returnScene<scene01_1>(0);
        speak(tr(std::vector<std::string>{"台灯亮了！灯光照亮了纸上的三个数字：1、2、5。", "记住它们。点击左下角的黄色箭头返回，再点击书架上的书。"},
                 {"You just revealed the hint for the puzzle!", "Go back and find the bookcase."}),
              [&room] { room.showT3(); });
        level().passAnswer(3);
    });
}

}  // namespace fr
