#pragma once
// A headless runtime on the bench art at one output size, with its own store folder,
// showing the bench scene (and a window over it when asked).
#include <filesystem>
#include <memory>
#include <random>

#include "BuildSettings.h"
#include "fr/Classes.h"
#include "fr/Runtime.h"

namespace fr::bench {

// The bench art, packed and indexed as the shipped art is.
inline std::filesystem::path assets() { return FR_BENCH_ASSETS; }

struct BenchRuntime {
    RuntimeOptions options;
    std::unique_ptr<Runtime> runtime;

    BenchRuntime(int width, int height, bool window = false) {
        options.headless = true;
        options.assets = {assets(), build::buildAssets};
        options.font = build::font;
        options.storeFolder = std::filesystem::temp_directory_path() / ("fr-bench-" + std::to_string(std::random_device{}()));
        options.width = width;
        options.height = height;
        runtime = std::make_unique<Runtime>(options);
        stage().root().addChild(Classes::make("bench_scene"));
        if (window) stage().root().addChild(Classes::make("bench_window"));
        stage().settle();
    }
    ~BenchRuntime() {
        runtime.reset();
        std::filesystem::remove_all(options.storeFolder);
    }
    Stage& stage() { return runtime->stage(); }
    Canvas& canvas() { return runtime->canvas(); }
};

}  // namespace fr::bench
