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

void options_mc::setup() {
    for (const char* name : {"music_bt", "mon_mc", "home_bt", "back_bt", "howtoplay_bt", "feed_bt", "hints_bt", "tap_bt",
                             "tapon_mc", "zh_bt", "en_bt"})
        makeButton(clip(name));
    clip("mon_mc").visible = GameRoot::get().musicVolume != 1;
    clip("tapon_mc").visible = main::inst->showTappable;
    clip("tap_bt").onTap([this] { toggleTappable(); });
    clip("tapon_mc").onTap([this] { toggleTappable(); });
    clip("zh_bt").onTap([] { main::inst->setLanguage(Language::Chinese); });
    clip("en_bt").onTap([] { main::inst->setLanguage(Language::English); });
    clip("music_bt").onTap([this] { toggleSound(); });
    clip("mon_mc").onTap([this] { toggleSound(); });
    clip("home_bt").onTap([] {
        // Whatever lies beneath, the title or a running level, gives way to a new title.
        main::inst->removeWindow();
        main::inst->showWindow("cover", true);
    });
    clip("back_bt").onTap([] {
        main::inst->playSound("stone_broken");
        main::inst->removeWindow();
    });
    clip("howtoplay_bt").onTap([] { main::inst->showWindow("how"); });
    clip("feed_bt").onTap([] { SdkManager::email(build::supportAddress, "", ""); });
    clip("hints_bt").onTap([] { main::inst->playSound("stone_broken"); });
}

void options_mc::toggleSound() {
    GameRoot& root = GameRoot::get();
    const int on = root.musicVolume == 1 ? 0 : 1;
    clip("mon_mc").visible = on == 0;
    root.setSnd("music", on);
    root.setSnd("sound", on);
}

void options_mc::toggleTappable() {
    main::inst->setShowTappable(!main::inst->showTappable);
    clip("tapon_mc").visible = main::inst->showTappable;
    main::inst->playSound("click_btn_01");
}

}  // namespace fr
