#pragma once
// The whole game, headless, on the shipped art and a fresh store of its own.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameHost.h"
#include "fr/main.h"

namespace fr::test {

struct Game {
    std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("fr-game-" + std::to_string(std::random_device{}()));
    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> sounds;

    explicit Game(Language language = Language::Chinese, bool start = true) {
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
    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }
};

}  // namespace fr::test
