// A playtest script played on the real game, headless, from a fresh start and a fresh
// store for every input. A failing line is fine; a crash, a hang, a sanitizer report or
// a failure not given as FILE:LINE: COMMAND: reason is not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <SDL.h>

#include "GameHost.h"
#include "Scratch.h"
#include "fr/Random.h"

namespace {

const fr::test::TempFolder store;

struct Game {
    fr::Runtime runtime{fr::appRuntimeOptions(true, store.path())};
    fr::GameHost host{runtime, {fr::Language::Chinese}};
    fr::Playtest playtest{host};
    Game() {
        fr::addGameCommands(playtest);
        // A script names files to write; here it writes none.
        playtest.add("shot", [](const fr::Playtest::Args&) { return std::string(); });
        fr::startGame(runtime, {fr::Language::Chinese});
    }
};

Game* game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    game = new Game;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fr::stopGame(game->runtime);
    fr::fuzz::clear(store);
    fr::Random::game().seed(1);
    fr::startGame(game->runtime, {fr::Language::Chinese});
    std::ostringstream err;
    const int status = game->playtest.run(std::string(reinterpret_cast<const char*>(data), size), "fuzz.play", err);
    const std::string report = err.str();
    if (status != 0 && report.rfind("fuzz.play:", 0) != 0) {
        std::fprintf(stderr, "a failure without its line: %s\n", report.c_str());
        std::abort();
    }
    return 0;
}
