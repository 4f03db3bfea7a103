// One frame of the bench scene (a full-screen background and 40 clips) in the software
// renderer, with every texture already cached; and the display list and signature the
// window loop makes every frame to see whether anything changed.
#include <benchmark/benchmark.h>

#include "BenchRuntime.h"

namespace fr::bench {
namespace {

void drawCached(benchmark::State& state, bool window) {
    BenchRuntime rt(int(state.range(0)), int(state.range(1)), window);
    DrawList list = rt.stage().drawList();
    rt.canvas().draw(list);
    for (auto _ : state) rt.canvas().draw(rt.stage().drawList());
    if (window && rt.canvas().skipped() == 0) state.SkipWithError("the scene under the opaque window was drawn");
    state.counters["drawn"] = rt.canvas().drawn();
    state.counters["skipped"] = rt.canvas().skipped();
}

void cachedFrame(benchmark::State& state) { drawCached(state, false); }
BENCHMARK(cachedFrame)->Args({960, 540})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

void cachedFrameUnderWindow(benchmark::State& state) { drawCached(state, true); }
BENCHMARK(cachedFrameUnderWindow)->Args({960, 540})->Args({2400, 1080})->Unit(benchmark::kMillisecond);

void drawListAndSignature(benchmark::State& state) {
    BenchRuntime rt(960, 540);
    size_t items = 0;
    for (auto _ : state) {
        DrawList list = rt.stage().drawList();
        benchmark::DoNotOptimize(Canvas::signature(list));
        items = list.size();
    }
    state.counters["items"] = double(items);
}
BENCHMARK(drawListAndSignature)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fr::bench
