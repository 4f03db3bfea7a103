#pragma once
// The game controller: the save record, the windows, the course from level to level
// and the Back key.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fr/Rules.h"
#include "fr/Window.h"

namespace fr {

class LocalStore;

class main : public Clip {
public:
    main();
    ~main() override;
    static main* inst;
    // The local store of the save record.
    static constexpr const char* storeName = "marrowgatetst8";

    std::string currentWindow;
    // The player's language: the launch option's at the first start, then the stored choice.
    Language language;
    // The launch option's language, which a first start takes; set by startGame.
    static Language launchLanguage;
    // "Show what can be tapped": a held press rings the scene's tappable parts.
    bool showTappable = false;
    std::array<int, kLevelCount> saveGame{levelState::Open};  // the rest locked
    std::array<int, kLevelCount> tipsState{};

    void setup() override;  // the start-up
    void showWindow(const std::string& name, bool replace = false, WindowArgs args = {}, bool withSound = true);
    void removeWindow(const std::string& name = "");
    void showLevel(int index);
    void winLevel(int index);
    int returnNextLevel() const;
    void writeSO();
    // The options window's choices, kept at once.
    void setShowTappable(bool on);
    // Every window shown and every text of the running level in the language from now on.
    void setLanguage(Language chosen);
    // A call after every change of language, while its owner lives.
    void onLanguage(std::function<void()> fn, std::weak_ptr<void> owner);
    void playSound(const std::string& name);

    // The child of that name lowest in the drawing order, if any.
    DisplayObject* childNamed(const std::string& name) const;

private:
    // The windows the screen's buttons open, made ahead while it shows.
    void holdAhead(const std::string& screen);
    void loadRecord();
    std::unique_ptr<LocalStore> store_;
    bool writeFailed_ = false;
    std::vector<std::pair<std::function<void()>, std::weak_ptr<void>>> languageListeners_;
};

}  // namespace fr
