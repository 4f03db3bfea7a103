#pragma once
// The whole game, headless, on the shipped art and a fresh store of its own; and the game
// as a playtest script drives it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameHost.h"
#include "fr/LevelCommands.h"
#include "fr/Playtest.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fr::test {

struct Game {
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("fr-game-" + std::to_string(std::random_device{}()));
    Language language;
    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> sounds;

    explicit Game(Language language = Language::Chinese, bool start = true) : language(language) {
        runtime = std::make_unique<Runtime>(appRuntimeOptions(true, store));
        runtime->analytics().keepEvents();
        runtime->audio().addObserver([this](const SoundStart& s) { sounds.push_back(s.label); });
        if (start) startGame(*runtime, GameOptions{language});
    }
    ~Game() {
        stopGame(*runtime);
        runtime.reset();
        std::filesystem::remove_all(store);
    }
    Stage& stage() { return runtime->stage(); }
    main& controller() { return *main::inst; }
    // Starts the level of that number, as the playtest command `level N` does, and settles it.
    simpleLevel& startLevel(int level) {
        controller().showLevel(level - 1);
        stage().settle();
        simpleLevel* running = runningLevel();
        if (!running) throw std::runtime_error("level " + std::to_string(level) + " did not start");
        return *running;
    }
    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }
};

// A playtest on a game, with every layer's commands.
struct Script {
    GameHost host;
    Playtest playtest{host};
    explicit Script(Game& game) : host(*game.runtime, GameOptions{game.language}) { addGameCommands(playtest); }
    // The failure message of a script, empty when it passes.
    std::string run(const std::string& text, const std::string& fileName = "t.play") {
        std::ostringstream err;
        playtest.run(text, fileName, err);
        return err.str();
    }
};

// The game as `fifteen-rooms --script` and the hint picture tool play it: the playtest is
// there before the game starts, and hears its start-up.
struct ScriptedGame : Game, Script {
    explicit ScriptedGame(Language language = Language::Chinese) : Game(language, false), Script(static_cast<Game&>(*this)) {
        startGame(*runtime, GameOptions{language});
    }
};

// A level's walkthrough, as the playtests name it: "levels/level07/walkthrough.play".
inline std::string walkthroughName(int level) {
    const std::string number = std::to_string(level);
    return "levels/level" + std::string(number.size() < 2 ? "0" : "") + number + "/walkthrough.play";
}

inline std::string walkthroughText(int level) {
    std::ifstream in(std::filesystem::path(FR_SOURCE_DIR) / walkthroughName(level));
    if (!in) throw std::runtime_error("cannot read " + walkthroughName(level));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The walkthrough up to the first place where `text` stands, without it.
inline std::string walkthroughBefore(int level, const std::string& text) {
    std::string whole = walkthroughText(level);
    const size_t at = whole.find(text);
    if (at == std::string::npos) throw std::runtime_error(walkthroughName(level) + " has no \"" + text + "\"");
    return whole.substr(0, at);
}

}  // namespace fr::test
