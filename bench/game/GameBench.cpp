// The whole game headless: start-up to the first drawn title, building and setting up a
// level, and replaying the walkthroughs.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <benchmark/benchmark.h>

#include "GameHost.h"
#include "fr/main.h"

namespace {

// Only the path is made here; the random number keeps runs from sharing a store.
std::filesystem::path freshStore() {
    return std::filesystem::temp_directory_path() / ("fr-bench-" + std::to_string(std::random_device{}()));
}

void startToTitle(benchmark::State& state) {
    for (auto _ : state) {
        auto store = freshStore();
        {
            fr::Runtime runtime(fr::appRuntimeOptions(true, store));
            fr::startGame(runtime, {fr::Language::Chinese});
            runtime.render(true);
            // Paused before the game stops, so that stopping it, destroying the runtime at the
            // closing brace and deleting the store all go untimed.
            state.PauseTiming();
            fr::stopGame(runtime);
        }
        std::filesystem::remove_all(store);
        state.ResumeTiming();
    }
}
BENCHMARK(startToTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

void levelSetUp(benchmark::State& state) {
    auto store = freshStore();
    fr::Runtime runtime(fr::appRuntimeOptions(true, store));
    fr::startGame(runtime, {fr::Language::Chinese});
    // Levels count from 1 in the arguments but from 0 in showLevel: Arg(3) shows index 2.
    const int index = int(state.range(0)) - 1;
    for (auto _ : state) {
        // One started game serves all the iterations, so start-up is not in the figure.
        fr::main::inst->showLevel(index);
        runtime.stage().settle();
    }
    fr::stopGame(runtime);
    std::filesystem::remove_all(store);
}
BENCHMARK(levelSetUp)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void walkthrough(benchmark::State& state) {
    const int level = int(state.range(0));
    char folder[32];
    std::snprintf(folder, sizeof folder, "level%02d", level);
    // Read once, outside the timed loop; level 2 gives the folder level02, which also names the
    // script to the playtest.
    std::ifstream in(std::filesystem::path(FR_SOURCE_DIR) / "levels" / folder / "walkthrough.play");
    std::stringstream script;
    script << in.rdbuf();
    for (auto _ : state) {
        auto store = freshStore();
        {
            fr::Runtime runtime(fr::appRuntimeOptions(true, store));
            fr::GameHost host(runtime, {fr::Language::Chinese});
            fr::Playtest playtest(host);
            // Set up before the game starts, as the app does, so that the playtest hears the
            // start-up's sounds too.
            fr::addGameCommands(playtest);
            fr::startGame(runtime, {fr::Language::Chinese});
            std::ostringstream err;
            // SkipWithError does not leave the loop's body, so a failed script still gets its game
            // stopped and its store removed before the loop ends.
            if (playtest.run(script.str(), folder, err) != 0) state.SkipWithError(err.str().c_str());
            fr::stopGame(runtime);
        }
        std::filesystem::remove_all(store);
    }
}
BENCHMARK(walkthrough)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
