#pragma once
// A headless runtime on the fixture art, with its own fresh store folder.
#include <filesystem>
#include <memory>
#include <random>

#include "BuildSettings.h"
#include "fr/Runtime.h"

namespace fr::test {

inline std::filesystem::path fixtures() { return FR_FIXTURE_DIR; }

inline RuntimeOptions fixtureOptions(const std::string& artFolder = "art") {
    RuntimeOptions o;
    o.headless = true;
    o.art = fixtures() / artFolder;
    o.assets = {build::buildAssets, fixtures()};
    o.font = build::fontFile;
    o.fontIndex = build::fontIndex;
    o.storeFolder = std::filesystem::temp_directory_path() / ("fr-test-" + std::to_string(std::random_device{}()));
    return o;
}

struct FixtureRuntime {
    RuntimeOptions options = fixtureOptions();
    std::unique_ptr<Runtime> runtime = std::make_unique<Runtime>(options);
    ~FixtureRuntime() {
        runtime.reset();
        std::filesystem::remove_all(options.storeFolder);
    }
    Stage& stage() { return runtime->stage(); }
};

}  // namespace fr::test
