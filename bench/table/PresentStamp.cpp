// Preloaded into the game by the benchmark table: at the first presented frame it writes
// the monotonic clock in nanoseconds to the file FR_PRESENT_STAMP names, and ends the
// process. The start is then timed from outside, from exec to the picture shown.
// With FR_PRESENT_KEEP set the game goes on, and the file holds the first present's time
// and the count of presents so far, rewritten at each: the idle title is watched from outside.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static long long first = 0, presents = 0;
    if (auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))) present(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (first == 0) first = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    ++presents;
    const char* file = std::getenv("FR_PRESENT_STAMP");
    if (FILE* out = file ? std::fopen(file, "w") : nullptr) {
        std::fprintf(out, "%lld %lld\n", first, presents);
        std::fclose(out);
    }
    if (!std::getenv("FR_PRESENT_KEEP")) _exit(0);
}
