// The green desk lamp close, without a bulb. Lit, it shows the code on the paper beneath.
#include "fr/Classes.h"
#include "fr/Scene.h"
#include "names.h"
#include "scene01_1.h"

namespace fr::level01 {

// The lamp is one use of BulbInSocket on h1, and what follows from it reaches the study and the
// bookcase as well.
class scene01_3 : public Scene {
public:
    void setup() override;
};

FR_CLASS(scene01_3, "h1", "it11", "it12", "tut1_mc");

void scene01_3::setup() {
    hide({"it11", "it12", "tut1_mc"});
    // The list also shows h1 of the Bookcase scene, so this tap changes a scene that is not on
    // screen.
    use("h1", BulbInSocket, {.show = {"it11", "it12", in(Bookcase, "h1"), "tut1_mc"},
                             .step = FitBulb,
                             .then = [this] {
                                 auto& room = scene<scene01_1>(Study);
                                 speak(tr(std::vector<std::string>{"台灯亮了！灯光照亮了纸上的三个数字：1、2、5。",
                                                                   "记住它们。点击左下角的黄色箭头返回，再点击书架上的书。"},
                                          {"You just revealed the hint for the puzzle!", "Go back and find the bookcase."}),
                                       [&room] { room.showT3(); });
                                 // Passed as the speech begins, while showT3 waits for its
                                 // callback, so FitBulb and ReadCode are both settled by the same
                                 // tap.
                                 passAnswer(ReadCode);
                             }});
}

}  // namespace fr::level01
