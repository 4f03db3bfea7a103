#pragma once
// Small classes in place of the level container and the windows of other layers, so
// the controller's course can be followed on its own.
#include <functional>
#include <string>
#include <vector>

#include "fr/Classes.h"
#include "fr/Window.h"

namespace fr::test {

// A window that notes what it had when its set-up ran.
struct NotingWindow : Window {
    std::function<void(NotingWindow&)> onSetup;
    int setupFrame = 0;
    std::vector<std::string> setupLines;
    void setup() override {
        setupFrame = currentFrame();
        setupLines = args.lines;
        if (onSetup) onSetup(*this);
    }
};

struct NotingLevel : LevelContainer {
    static inline int setups = 0;
    int levelAtSetup = -1;
    void setup() override {
        ++setups;
        levelAtSetup = levelNumber;
    }
};

struct ShellStandIns {
    Classes::StandIn level{"simpleLevel", [] { return std::make_unique<NotingLevel>(); }};
    Classes::StandIn options{"options_mc", [] { return std::make_unique<NotingWindow>(); }};
    Classes::StandIn message{"message_mc", [] { return std::make_unique<NotingWindow>(); }};
    ShellStandIns() { NotingLevel::setups = 0; }
};

}  // namespace fr::test
