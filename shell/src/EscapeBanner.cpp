#include "fr/EscapeBanner.h"

#include <algorithm>

#include "fr/ArtCheck.h"
#include "fr/Classes.h"
#include "fr/Runtime.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// Fourteen rooms lead on to another: the banner's every line is held to its box.
const ShownTexts::Register escapedLines({"EscapeBanner/txt", [] {
    std::vector<std::string> lines;
    for (int n = 1; n <= 14; ++n)
        for (Language language : {Language::Chinese, Language::English}) lines.push_back(EscapeBanner::line(n, language));
    return lines;
}, {}});

}  // namespace

FR_CLASS(EscapeBanner, "txt");

std::string EscapeBanner::line(int escaped, Language language) {
    const std::string n = std::to_string(escaped);
    return language == Language::Chinese ? "第 " + n + " 间密室，逃脱！" : "Room " + n + " escaped!";
}

void EscapeBanner::lay(Clip& level, int escaped, Language language) {
    auto made = Classes::make("EscapeBanner");
    made->name = "escaped_mc";
    // Over the level, under no tap: the player may go on at once.
    made->mouseEnabled = false;
    made->mouseChildren = false;
    made->text("txt").text = line(escaped, language);
    level.addChild(std::move(made));
}

void EscapeBanner::setup() {
    tick_ = Runtime::get().stage().onEnterFrame([this] {
        ++shown_;
        alpha = std::clamp(double(kFrames - shown_) / kFadeFrames, 0.0, 1.0);
        if (shown_ < kFrames) return;
        // Gone from the screen; the level it lay over takes it away when it ends.
        visible = false;
        Runtime::get().stage().clearEnterFrame(tick_);
    }, life());
}

}  // namespace fr
