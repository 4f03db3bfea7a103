/*
 * Leads the player through the study by bringing out its arrows one at a time. setup hides them
 * all and starts a delayed welcome, whose end calls showT1. Joining the bulb and socket calls
 * showT2, the desk lamp scene calls showT3, and showT4 brings out every arrow. The ring on goto1
 * doubles as state: while it is visible, the floor lamp counts as not yet dealt with.
 */
#include "scene01_1.h"

#include "fr/Classes.h"
#include "fr/Numbered.h"
#include "fr/Runtime.h"
#include "names.h"

namespace fr::level01 {

FR_CLASS(scene01_1, "goto1", "goto1/hint_mc", "goto2", "goto2/hint_mc", "goto3", "goto3/hint_mc", "goto4", "goto5",
         "gotoWin", "books_mc");

namespace {

constexpr Numbered kArrows{"goto", 1, 5};

// The white ring of an arrow that points the player at it.
DisplayObject& highlight(const Scene& room, int k) { return room.clip(kArrows[k]).child("hint_mc"); }

}  // namespace

void scene01_1::setup() {
    hide({"books_mc", "gotoWin"});
    combine(Bulb, Socket, BulbInSocket, {.then = [this] { showT2(); }});
    arrow("goto1", FloorLamp, [this] {
        speak({tr("点击两个白色圆圈里的东西，拿到灯泡和灯座。",
                  "Find and collect different items that might help you on your journey.")});
        // On the first visit the player stays until the bulb is ready.
        if (highlight(*this, 1).visible) level().showBackButton(false);
        passAnswer(LookAtLamp);
    });
    // Each ring goes out once its arrow is followed; goto4 and goto5 list no ring.
    arrow("goto2", DeskLamp, [this] { highlight(*this, 2).visible = false; });
    arrow("goto3", Bookcase, [this] { highlight(*this, 3).visible = false; });
    arrow("goto4", Globe);
    arrow("goto5", DoorClose);
    exit();
    for (int k : kArrows) hide(kArrows[k]);
    // Tied to the scene's life, because the callback uses this and must not run after the scene is
    // gone.
    Runtime::get().stage().delayedCall(1, [this] {
        speak(tr(std::vector<std::string>{"欢迎你，教授！很高兴见到你。我这里有一项新任务要交给你……",
                  "这次冒险中，你得仔细观察四周，把用得上的东西都收集起来。",
                  "别担心，我会一步一步带你找到开门的钥匙。",
                  "先点击白色圆圈里的那盏落地灯看看吧。"},
                 {"Welcome, professor! Glad to see you around. I have a mission for you...",
                  "Do you have what it takes to succeed in this adventure?",
                  "Great! Now let me help you to get started.",
                  "Take a look at this lamp."}),
              [this] { showT1(); });
    }, life());
}

void scene01_1::showT1() { show("goto1"); }

void scene01_1::showT2() {
    speak({tr("好了。点击左下角的黄色箭头返回，点击绿色的台灯，在物品栏里选中装好的灯泡，再点击台灯把它装上。",
              "Ok. Now go back and insert the bulb to the desk lamp.")});
    // The arrow to the floor lamp hid this button; without it the player could not leave the
    // close-up.
    level().showBackButton(true);
    hide("goto1");
    show("goto2");
    passAnswer(JoinBulb);
}

void scene01_1::showT3() { show("goto3"); }

void scene01_1::showT4() {
    for (int k : kArrows) show(kArrows[k]);
    // goto1 returns without its ring, so from now on its handler leaves the back button alone.
    highlight(*this, 1).visible = false;
    speak({tr("好。点击左下角的黄色箭头回到房间，点击桌上的地球仪，用把手把它打开，拿到钥匙。",
              "Ok. Now find the place to use the handle.")});
}

}  // namespace fr::level01
