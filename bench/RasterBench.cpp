// Rasterising the full-screen background's static graphics at the design size and at a
// 2400 x 1080 phone screen: what a scene costs the first time it is shown at a scale.
#include <benchmark/benchmark.h>

#include "BenchRuntime.h"
#include "fr/Assets.h"
#include "fr/Raster.h"
#include "fr/Stage.h"

namespace fr::bench {
namespace {

void rasteriseBackground(benchmark::State& state) {
    Assets::setRoots({assets()});
    ArtLibrary library(AssetIndex::read().under("art"));
    auto background = library.symbol("bench_background");
    double sx = double(state.range(0)) / Stage::kWidth, sy = double(state.range(1)) / Stage::kHeight;
    long pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (auto& g : background->graphics) {
            SDL_Surface* s = rasterise(g, g.bounds, sx, sy);
            if (!s) {
                state.SkipWithError(("cannot rasterise the graphic at " + g.file + ":" + std::to_string(g.line)).c_str());
                return;
            }
            pixels += long(s->w) * s->h;
            SDL_FreeSurface(s);
        }
    }
    state.counters["graphics"] = double(background->graphics.size());
    state.counters["pixels"] = double(pixels);
}
BENCHMARK(rasteriseBackground)->Args({960, 540})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fr::bench
