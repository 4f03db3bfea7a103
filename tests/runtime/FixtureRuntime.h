#pragma once
// A headless runtime on the fixture art, with its own fresh store folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "BuildSettings.h"
#include "fr/Runtime.h"

namespace fr::test {

// The fixture art, packed and indexed as the shipped art is.
inline std::filesystem::path fixtures() { return FR_FIXTURE_ASSETS; }

// The fixture art in front of the packaged game's sounds and font.
inline RuntimeOptions fixtureOptions(const std::string& artFolder = "art") {
    RuntimeOptions o;
    o.headless = true;
    o.assets = {fixtures(), build::buildAssets};
    o.artFolder = artFolder;
    o.font = build::font;
    o.storeFolder = std::filesystem::temp_directory_path() / ("fr-test-" + std::to_string(std::random_device{}()));
    return o;
}

struct FixtureRuntime {
    RuntimeOptions options = fixtureOptions();
    std::unique_ptr<Runtime> runtime;
    // The runtime on the fixture options, as the test changes them first.
    explicit FixtureRuntime(const std::function<void(RuntimeOptions&)>& change = {}) {
        if (change) change(options);
        runtime = std::make_unique<Runtime>(options);
    }
    ~FixtureRuntime() {
        runtime.reset();
        std::filesystem::remove_all(options.storeFolder);
    }
    Stage& stage() { return runtime->stage(); }
};

}  // namespace fr::test
