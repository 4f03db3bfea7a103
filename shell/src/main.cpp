/*
 * Runs the game's screens as children of one controller clip and keeps the progress, options and
 * language they share. Setup opens the store and loads the record before it shows the cover. From
 * there showWindow and showLevel each build a clip, add it and run its setup, while
 * `currentWindow` names the main screen and other windows lie over it. winLevel moves the progress
 * on and starts the next level, or ends on the cover with a message. Changes to progress and
 * options reach the store through writeSO, which also brings back what it merged there.
 */
#include "fr/main.h"

#include <map>
#include <stdexcept>

#include "fr/ArtCheck.h"
#include "fr/Classes.h"
#include "fr/EscapeBanner.h"
#include "fr/GameRoot.h"
#include "fr/Log.h"
#include "fr/PlayerOptions.h"
#include "fr/Record.h"
#include "fr/Runtime.h"
#include "fr/SdkManager.h"
#include "fr/Store.h"

namespace fr {
namespace {

// The message over the title once the last level is done.
const char* closingLine(Language language) {
    return language == Language::Chinese ? "太神奇了，你真的做到了！但我的第六感告诉我，这并不是结束…"
                         : "Amazing, you really did it! But my sixth sense is telling me that this might not be the end...";
}

const ShownTexts::Register closingLines({"message_mc/txt", [] { return std::vector<std::string>{closingLine(Language::Chinese), closingLine(Language::English)}; }});

// Window names are not class names: both options windows share a class but are told apart by name.
// "level" is absent, since showLevel builds levels itself.
const std::map<std::string, std::string>& windowClasses() {
    static const std::map<std::string, std::string> table{
        {"cover", "cover_mc"},          {"lvl_select", "lvl_select_mc"}, {"options", "options_mc"},
        {"options_ingame", "options_mc"}, {"message", "message_mc"},       {"how", "how_to_play_mc"},
        {"tips", "TipBox"},             {"viewbox", "ViewBox"},
    };
    return table;
}

std::unique_ptr<Clip> windowOf(const std::string& name) {
    const auto entry = windowClasses().find(name);
    if (entry == windowClasses().end()) throw std::invalid_argument("no window \"" + name + "\"");
    return Classes::make(entry->second);
}

// The windows each screen's buttons open: their art is rastered ahead while it shows, so
// the tap that opens one finds it made.
const std::map<std::string, std::vector<std::string>>& windowsOneTapAway() {
    static const std::map<std::string, std::vector<std::string>> table{
        {"cover", {"lvl_select", "options"}},
        {"lvl_select", {"cover"}},
        {"level", {"tips", "options_ingame"}},
    };
    return table;
}

}  // namespace

main* main::inst = nullptr;
Language main::launchLanguage = Language::Chinese;

FR_CLASS(main);

// `launchLanguage` has to be set before the controller is built; a later change to it does not
// reach `language`.
main::main() : language(launchLanguage) { inst = this; }

main::~main() {
    // A newer controller may already have taken `inst`, and the old one's end must not clear that.
    if (inst == this) inst = nullptr;
}

void main::setup() {
    SdkManager::initSDK();
    store_ = std::make_unique<LocalStore>(Runtime::get().storeFolder(), storeName);
    // Comes after the store is made, which it reads, and before the cover, whose frame depends on
    // the loaded language.
    loadRecord();
    playSound("music");
    showWindow("cover", false, {}, false);
    Stage& stage = Runtime::get().stage();
    stage.onActivate(SdkManager::handleActivate);
    stage.onDeactivate(SdkManager::handleDeactivate);
    stage.onKey([](KeyEvent& e) {
        if (e.key != Key::Back) return;
        e.preventDefault();
        // This only asks; quitting happens in the status handler SdkManager registered in initSDK.
        SdkManager::showDialog("", "是否退出游戏？", "是", "否");
    });
}

void main::loadRecord() {
    bool optionsRepaired = false;
    // The launch language stands in when no valid language is stored; otherwise the stored choice
    // overrides it.
    const PlayerOptions options = PlayerOptions::read(store_->get("options"), language, optionsRepaired);
    showTappable = options.showTappable;
    language = options.language;
    if (!store_->has("saveGame")) {
        // Keys of some other making are kept in the store, and a copy as it was found.
        if (!store_->empty()) store_->keepAside("repaired");
        writeSO();
        return;
    }
    bool repaired = false;
    const Record record = Record::read(store_->get("saveGame"), store_->get("tipsState"), repaired);
    saveGame = record.saveGame;
    tipsState = record.tipsState;
    if (!repaired && !optionsRepaired) return;
    // The copy has to be taken before writeSO puts the repaired values in the store.
    store_->keepAside("repaired");
    writeSO();
}

void main::writeSO() {
    // The player's latest choices win; the progress merges with another game's on the same store.
    store_->set("options", PlayerOptions{showTappable, language}.json());
    // saveTo can raise this copy to what it finds on disk, the higher state for each level: 2 1 0
    // here and 2 2 1 there give 2 2 1. The result is copied back so that memory does not lag
    // behind the file.
    Record record{saveGame, tipsState};
    const bool written = record.saveTo(*store_);
    saveGame = record.saveGame;
    tipsState = record.tipsState;
    // Only the first failed write is logged; the flag stays set, even after a later write
    // succeeds.
    if (written || writeFailed_) return;
    writeFailed_ = true;
    logError(store_->lastError() + "; the game goes on with the save record in memory");
}

void main::setShowTappable(bool on) {
    showTappable = on;
    writeSO();
}

void main::setLanguage(Language chosen) {
    if (chosen == language) return;
    language = chosen;
    writeSO();
    for (size_t i = 0; i < numChildren(); ++i)
        if (auto* window = dynamic_cast<Window*>(&childAt(i))) window->gotoAndStop(languageFrame(language));
    // Listeners run over a copy of the list, so one that registers another does not upset the
    // loop. The owner is checked again before each call, because an earlier listener may have
    // ended it.
    std::erase_if(languageListeners_, [](const auto& l) { return l.second.expired(); });
    for (auto listeners = languageListeners_; const auto& [fn, owner] : listeners)
        if (!owner.expired()) fn();
}

// The weak owner does not keep anything alive: once it is gone, its listener is no longer called.
void main::onLanguage(std::function<void()> fn, std::weak_ptr<void> owner) {
    languageListeners_.emplace_back(std::move(fn), std::move(owner));
}

void main::showWindow(const std::string& name, bool replace, WindowArgs args, bool withSound) {
    // Built before anything is removed, so an unknown name throws with the screen unchanged.
    std::unique_ptr<Clip> made = windowOf(name);
    if (auto* window = dynamic_cast<Window*>(made.get())) window->args = std::move(args);
    if (replace) {
        if (!currentWindow.empty()) removeWindow(currentWindow);
        currentWindow = name;
    }
    // The first window becomes the current one even without `replace`, as the cover does in setup.
    if (currentWindow.empty()) currentWindow = name;
    made->name = name;
    made->gotoAndStop(languageFrame(language));
    addChild(std::move(made)).runSetup();
    // A window laid over the screen leaves the art held for that screen alone.
    if (currentWindow == name) holdAhead(name);
    if (withSound) playSound("stone_broken");
}

void main::holdAhead(const std::string& screen) {
    std::vector<std::unique_ptr<Clip>> art;
    if (auto next = windowsOneTapAway().find(screen); next != windowsOneTapAway().end())
        for (const auto& name : next->second) {
            art.push_back(windowOf(name));
            art.back()->gotoAndStop(languageFrame(language));
            // These clips are not added as children and their setup is not run; they only take the
            // looks they will open with.
            if (auto* window = dynamic_cast<Window*>(art.back().get())) window->showAsItOpens();
        }
    Runtime::get().stage().holdAhead(std::move(art));
}

void main::removeWindow(const std::string& name) {
    // An empty name means the topmost child. `currentWindow` is not touched here, so the caller
    // has to set it.
    DisplayObject* gone = name.empty() ? (numChildren() ? &childAt(numChildren() - 1) : nullptr) : childNamed(name);
    if (!gone) return;
    // A level that ends takes its pictures with it, and the art it read.
    if (gone->name == "level") {
        Runtime::get().canvas().release();
        Runtime::get().art().releaseLevels();
    }
    removeChild(*gone);
}

void main::showLevel(int index) {
    if (index < 0 || index >= int(saveGame.size())) throw std::out_of_range("no level index " + std::to_string(index));
    // Made first: a level that cannot be built leaves the screen and the record as they were.
    std::unique_ptr<Clip> made = Classes::make("simpleLevel");
    auto* level = dynamic_cast<LevelContainer*>(made.get());
    if (!level) throw ArtError("simpleLevel is not a level container");
    level->prepare(index);
    // Also stores the progress winLevel has just marked, which is why that path has no write of
    // its own.
    writeSO();
    // Missions count from 1: index 6 is reported as "7".
    SdkManager::onMessionBegin(std::to_string(index + 1));
    removeWindow();
    currentWindow = "level";
    made->name = "level";
    addChild(std::move(made)).runSetup();
    holdAhead("level");
}

void main::winLevel(int index) {
    if (index < 0 || index >= int(saveGame.size())) throw std::out_of_range("no level index " + std::to_string(index));
    SdkManager::onMissionCompleted(std::to_string(index + 1));
    saveGame[index] = levelState::Done;
    if (index + 1 < int(saveGame.size())) {
        // Only a locked level is opened, so replaying an earlier level does not take a finished
        // one back to open.
        if (saveGame[index + 1] == levelState::Locked) saveGame[index + 1] = levelState::Open;
        showLevel(index + 1);
        // showLevel has just added the new level as the last child, so the banner goes onto it.
        EscapeBanner::lay(static_cast<Clip&>(childAt(numChildren() - 1)), index + 1, language);
        return;
    }
    // The end of the game is kept at once: a player who quits now keeps it.
    writeSO();
    // Replaces the level and makes the cover current; the message then lies over it without
    // becoming the current window.
    showWindow("cover", true);
    WindowArgs closing;
    closing.lines.push_back(closingLine(language));
    showWindow("message", false, std::move(closing));
}

int main::returnNextLevel() const {
    // States 2 2 1 0 give index 2. With no level open, as when all are done, the answer is the
    // first level.
    for (size_t i = 0; i < saveGame.size(); ++i)
        if (saveGame[i] == levelState::Open) return int(i);
    return 0;
}

void main::playSound(const std::string& name) {
    // Without a GameRoot as parent the request is dropped silently.
    if (auto* root = dynamic_cast<GameRoot*>(parent())) root->playSound(name);
}

DisplayObject* main::childNamed(const std::string& name) const {
    // Searches from the bottom up, so of two children with the same name the lower one is found.
    for (size_t i = 0; i < numChildren(); ++i)
        if (childAt(i).name == name) return &childAt(i);
    return nullptr;
}

}  // namespace fr
