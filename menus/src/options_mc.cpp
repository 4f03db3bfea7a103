/*
 * Wires the options' buttons and keeps two marks in step with settings held elsewhere. setup reads
 * those settings once to place the marks, and each toggle changes the setting and its mark
 * together. The other buttons act straight on the controller, or open a mail for feedback.
 */
#include "fr/options_mc.h"

#include "BuildSettings.h"
#include "fr/Buttons.h"
#include "fr/Classes.h"
#include "fr/GameRoot.h"
#include "fr/SdkManager.h"
#include "fr/main.h"

namespace fr {

FR_CLASS(options_mc, "music_bt", "mon_mc", "home_bt", "back_bt", "howtoplay_bt", "feed_bt", "hints_bt", "tap_bt",
         "tapon_mc", "zh_bt", "en_bt");

// The marks mon_mc and tapon_mc toggle just as their buttons do, so a tap that lands on a mark
// still counts.
void options_mc::setup() {
    makeButtons(*this, {
                           {"music_bt", [this] { toggleSound(); }},
                           {"mon_mc", [this] { toggleSound(); }},
                           // Whatever lies beneath, the title or a running level, gives way to a new title.
                           {"home_bt",
                            [] {
                                // Takes the options off first, so that the title then replaces the
                                // window they lay over.
                                main::inst->removeWindow();
                                main::inst->showWindow("cover", true);
                            }},
                           {"back_bt",
                            [] {
                                main::inst->playSound("stone_broken");
                                main::inst->removeWindow();
                            }},
                           {"howtoplay_bt", [] { main::inst->showWindow("how"); }},
                           {"feed_bt", [] { SdkManager::email(build::supportAddress, "", ""); }},
                           {"hints_bt", [] { main::inst->playSound("stone_broken"); }},
                           {"tap_bt", [this] { toggleTappable(); }},
                           {"tapon_mc", [this] { toggleTappable(); }},
                           {"zh_bt", [] { main::inst->setLanguage(Language::Chinese); }},
                           {"en_bt", [] { main::inst->setLanguage(Language::English); }},
                       });
    clip("mon_mc").visible = GameRoot::get().musicVolume != 1;
    clip("tapon_mc").visible = main::inst->showTappable;
}

void options_mc::toggleSound() {
    GameRoot& root = GameRoot::get();
    // Full volume turns to 0 and any other value to 1, so a music volume of 0.5 counts as off and
    // the next tap brings it to full.
    const int on = root.musicVolume == 1 ? 0 : 1;
    clip("mon_mc").visible = on == 0;
    // Music and effects are set to the same value, since the music volume alone is read back to
    // tell whether sound is on.
    root.setSnd("music", on);
    root.setSnd("sound", on);
}

void options_mc::toggleTappable() {
    main::inst->setShowTappable(!main::inst->showTappable);
    // Read back after the change, so the mark shows what the controller now holds.
    clip("tapon_mc").visible = main::inst->showTappable;
    main::inst->playSound("click_btn_01");
}

}  // namespace fr
