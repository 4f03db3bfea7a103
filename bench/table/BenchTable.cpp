// The benchmark table: start-up with fifteen levels of art, first visits and taps at a
// phone's screen, a window's frame, text layout, peak memory and the package, each figure
// also as a ratio to one reference measured in the same run: a full-screen blended copy
// at 960 x 540 in the software renderer (a byte for sizes and memory: one 960 x 540 screen).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "BuildSettings.h"
#include "GameHost.h"
#include "fr/Assets.h"
#include "fr/Classes.h"
#include "fr/TextField.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Sorts its own copy, so the caller's order is kept. An odd count gives the true middle; an even
// one gives the upper of the two, so 1, 2, 3, 4 gives 3. No values give 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The median keeps a few slow runs from moving the figure. With runs = 1 it is simply that run's
// time.
double timeMs(int runs, const std::function<void()>& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        f();
        times.push_back(msSince(t0));
    }
    return median(times);
}

// One full-screen blended copy at 960 x 540, the unit of every time below.
double referenceMs() {
    // The renderer draws straight into this surface, so no window is needed.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_RGBA32);
    // An alpha of 160 leaves the source partly transparent, so the copy has to mix it with what is
    // already there.
    SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 200, 120, 40, 160));
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    double ms = timeMs(201, [&] { SDL_RenderCopy(r, t, nullptr, nullptr); });
    // Freed in order of dependence: the texture belongs to the renderer, and the renderer draws
    // into out, so out goes last.
    SDL_DestroyTexture(t);
    SDL_FreeSurface(src);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(out);
    return ms;
}

// One printed line. value and reference must be in the same unit, since the table prints their
// quotient; goal is text for the reader and is not tested.
struct Row {
    std::string figure;
    double value;
    std::string unit;
    double reference;  // the same unit's reference
    std::string goal;
};

// Creates the folder as well as naming it. The caller has to remove it.
fs::path scratch() {
    auto p = fs::temp_directory_path() / ("fr-table-" + std::to_string(std::random_device{}()));
    fs::create_directories(p);
    return p;
}

// The package with the art of all fifteen levels: a level not written yet is a copy of a
// written one, each symbol renamed so that the names stay unique.
fs::path fifteenLevels(const fs::path& into) {
    fs::path root = into / "fifteen";
    // Works on a copy, so the files added below never reach the real asset folder.
    fs::copy(fr::build::assetRoot, root, fs::copy_options::recursive);
    std::vector<fs::path> written;
    auto folder = [&](int n) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d", n);
        return root / "art" / "levels" / name;
    };
    // A folder that does not exist gives an empty list, which is how a level without art is
    // recognised below.
    auto svgs = [](const fs::path& f) {
        std::vector<fs::path> out;
        if (fs::is_directory(f))
            for (auto& e : fs::directory_iterator(f))
                if (e.path().extension() == ".svg") out.push_back(e.path());
        return out;
    };
    // Collected in full before anything is copied, so a filled-in level is never taken as the
    // source for another.
    for (int n = 1; n <= 15; ++n)
        if (!svgs(folder(n)).empty()) written.push_back(folder(n));
    // k counts the levels filled so far and walks round the written ones. With levels 1 to 3
    // written, level 4 copies 1, 5 copies 2, 6 copies 3 and 7 copies 1 again. The test for an
    // empty list also keeps the modulo below from dividing by zero.
    for (int n = 1, k = 0; n <= 15 && !written.empty(); ++n) {
        if (!svgs(folder(n)).empty()) continue;
        fs::create_directories(folder(n));
        // The suffix carries the target level's number, so one file copied into both level 4 and
        // level 7 gets two different names.
        for (auto& f : svgs(written[size_t(k) % written.size()]))
            fs::copy_file(f, folder(n) / (f.stem().string() + "_standin" + std::to_string(n) + ".svg"));
        ++k;
    }
    // The index is written anew so that it lists the added files too. Paths are relative to the
    // root with forward slashes, and sorted because directory iteration has no fixed order.
    std::vector<std::string> index;
    for (auto& e : fs::recursive_directory_iterator(root / "art"))
        if (e.path().extension() == ".svg") index.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(index.begin(), index.end());
    std::ofstream out(root / fr::AssetIndex::kFile);
    for (auto& line : index) out << line << "\n";
    return root;
}

// Starts from the app's own options, so the font and the rest match the real game; only the assets
// and the size are replaced.
fr::RuntimeOptions optionsAt(const fs::path& store, int w, int h, const fs::path& assets = fr::build::assetRoot) {
    fr::RuntimeOptions o = fr::appRuntimeOptions(true, store);
    o.assets = {assets};
    o.width = w, o.height = h;
    return o;
}

// Call it only once showLevel has put a level up. The cast is to a reference, so a clip of another
// class throws std::bad_cast instead of giving null.
fr::simpleLevel& level() { return dynamic_cast<fr::simpleLevel&>(fr::main::inst->clip("level")); }

// Stops at the first level whose scene 0 has no class, so a gap ends the count: levels 1, 2, 3 and
// 5 give 3. The result can be used directly as an upper bound for showLevel's index.
int writtenLevels() {
    int n = 0;
    while (n < 15 && fr::Classes::has(fr::simpleLevel::sceneClass(n, 0))) ++n;
    return n;
}

// Every scene of the first `levels` levels shown in turn, the player's second or so in each
// given to the workers.
void visitEveryScene(fr::Runtime& runtime, int levels, const std::function<void(double block, double tap)>& each = nullptr) {
    for (int l = 0; l < levels; ++l) {
        fr::main::inst->showLevel(l);
        runtime.stage().settle();
        runtime.render();
        for (size_t s = 0; s < level().scenesArray.size(); ++s) {
            // This call, showScene and the stage's settle all run before the clock starts, so
            // block holds nothing but render calls.
            runtime.canvas().settle();
            level().showScene(int(s));
            runtime.stage().settle();
            // The window's way: a screen that is not ready is tried again next turn.
            double block = 0;
            // Keeps the longest single render call, not the sum: tries of 5, 3 and 12 ms give 12.
            // The delays between tries are not counted, because the main thread is not held up by
            // drawing then.
            for (bool drawn = false; !drawn;) {
                auto t0 = Clock::now();
                drawn = runtime.render(true, false);
                block = std::max(block, msSince(t0));
                if (!drawn) SDL_Delay(2);
            }
            auto t0 = Clock::now();
            // Both hit tests go into one time. They follow the scene's first drawn frame directly,
            // so work put off until a first tap is included.
            runtime.stage().targetAt({480, 270});
            runtime.stage().targetAt({200, 400});
            // The default nullptr makes an empty function, which tests false, so a caller that
            // only wants the visits passes nothing.
            if (each) each(block, msSince(t0));
        }
    }
}

// In a process of its own: the peak memory of a session at w x h visiting every scene of
// the first `levels` levels, in kilobytes.
long sessionPeakKb(int w, int h, int levels) {
    // The pipe carries a single long from the child back to the parent.
    int out[2];
    if (pipe(out) != 0) return -1;
    // A process's peak memory never goes down again, so each session needs a process of its own;
    // otherwise a small session after a large one would report the large one's peak.
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        long kb = -1;
        {
            auto store = scratch();
            fr::Runtime runtime(optionsAt(store, w, h));
            fr::startGame(runtime, {2});
            runtime.render(true);
            visitEveryScene(runtime, levels);
            fr::stopGame(runtime);
            // Being a peak, the figure still covers the whole session although the game has
            // already stopped.
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            kb = usage.ru_maxrss;
            fs::remove_all(store);
        }
        // The child leaves through _exit, which skips the exit handlers and the buffered output it
        // inherited from the parent.
        if (write(out[1], &kb, sizeof kb) != sizeof kb) _exit(1);
        _exit(0);
    }
    // The parent must close its write end before reading. While it stayed open the pipe would
    // still have a writer, and read would wait for ever if the child died without an answer. As it
    // is, read meets the end of the pipe and the result is -1.
    close(out[1]);
    long kb = -1;
    if (read(out[0], &kb, sizeof kb) != sizeof kb) kb = -1;
    close(out[0]);
    // Collects the finished child, so it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
    return kb;
}

// The package's bytes, raw and as a package stores them: each file deflated, as a zip does.
std::pair<double, double> packageBytes(const fs::path& binary) {
    double raw = 0, packed = 0;
    auto add = [&](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // compressBound gives the largest size the result can have, so the buffer is always big
        // enough. compress2 then overwrites size with the real length.
        uLongf size = compressBound(uLong(bytes.size()));
        std::string out(size, '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), 9);
        raw += double(bytes.size());
        // A file that deflating would make larger counts at its raw size, as a zip can store it
        // unpacked: 100 bytes that deflate to 108 count as 100.
        packed += double(std::min<std::size_t>(size, bytes.size()));
    };
    add(binary);
    // Files whose own name starts with a dot are left out; a dot in a folder's name is not looked
    // at.
    for (auto& e : fs::recursive_directory_iterator(fr::build::assetRoot))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') add(e.path());
    return {raw, packed};
}

// Takes the first word of each line ldd prints: a line "libm.so.6 => /lib/libm.so.6" gives
// "libm.so.6". If ldd cannot be started the result is empty.
std::string sharedLibraries(const fs::path& binary) {
    std::string out;
    if (FILE* p = popen(("ldd " + binary.string()).c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, p)) {
            std::string name = line;
            name = name.substr(name.find_first_not_of(" \t"));
            name = name.substr(0, name.find(' '));
            // linux-vdso is supplied by the kernel and is no file. A line with no space after its
            // first word still holds its newline here and is dropped too.
            if (name.find("linux-vdso") == std::string::npos && name.find('\n') == std::string::npos)
                out += (out.empty() ? "" : " ") + name;
        }
        pclose(p);
    }
    return out;
}

}  // namespace

int main() {
    // Set before any use of SDL; the forked sessions inherit both settings.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<Row> rows;
    // Four bytes a pixel: 2,073,600 bytes, or about 1.98 MB.
    const double screenBytes = 960.0 * 540 * 4;
    // Memory first, while this process has no threads to lose in its children.
    long titleKb = sessionPeakKb(2400, 1080, 0);
    long threeKb = sessionPeakKb(2400, 1080, 3);
    // No flags, so no subsystem starts; the reference needs only surfaces and a software renderer.
    SDL_Init(0);
    const double ref = referenceMs();
    auto work = scratch();
    fs::path fifteen = fifteenLevels(work);

    std::vector<double> starts;
    for (int i = 0; i < 7; ++i) {
        auto store = scratch();
        {
            // The clock covers building the runtime, starting the game and the first frame. Making
            // the store and stopping the game fall outside it.
            auto t0 = Clock::now();
            fr::Runtime runtime(optionsAt(store, 960, 540, fifteen));
            fr::startGame(runtime, {2});
            runtime.render(true);
            starts.push_back(msSince(t0));
            fr::stopGame(runtime);
        }
        fs::remove_all(store);
    }
    double start = median(starts);
    rows.push_back({"start to the first title frame, fifteen levels of art", start, "ms", ref, "no later than before"});
    double readAll = timeMs(3, [&] {
        fr::Assets::setRoots({fifteen});
        fr::ArtLibrary art(fr::AssetIndex::read().under("art"));
        art.readAll();
    });
    rows.push_back({"reading all fifteen levels' art (left out of the start)", readAll, "ms", ref, ""});

    {
        auto store = scratch();
        fr::Runtime runtime(optionsAt(store, 2400, 1080));
        fr::startGame(runtime, {2});
        runtime.render(true);
        const int levels = writtenLevels();
        double block = 0, tap = 0;
        int scenes = 0;
        // Keeps the worst scene, not an average, so that one slow scene cannot hide among quick
        // ones.
        visitEveryScene(runtime, levels, [&](double b, double t) {
            block = std::max(block, b);
            tap = std::max(tap, t);
            ++scenes;
        });
        rows.push_back({"longest main-thread block of a first visit at 2400x1080 (" + std::to_string(scenes) + " scenes, " +
                            std::to_string(levels) + " levels)",
                        block, "ms", ref, "under 33.3 ms"});
        rows.push_back({"longest first hit test in a scene at 2400x1080", tap, "ms", ref, ""});
        double setUp = 0;
        for (int l = 0; l < levels; ++l) {
            setUp = std::max(setUp, timeMs(1, [&] {
                fr::main::inst->showLevel(l);
                runtime.stage().settle();
            }));
        }
        rows.push_back({"longest level start (art read, scenes built and set up)", setUp, "ms", ref, ""});

        fr::main::inst->showLevel(0);
        runtime.stage().settle();
        fr::main::inst->showWindow("how", false, {}, false);
        runtime.stage().settle();
        // This frame is drawn untimed, so what the window costs on its first showing stays out of
        // the 31 timed frames.
        runtime.render(true);
        rows.push_back({"how-to-play frame over a level at 2400x1080", timeMs(31, [&] { runtime.render(true); }), "ms", ref,
                        "under half of before"});
        fr::TextField field("点击物品栏中的物品将其选中，它的格子会亮起。再点一次即可放回。", {});
        field.format.size = 17;
        field.format.width = 262;
        field.format.wordWrap = true;
        int flip = 0;
        // A width that changes every time: laid out afresh each time.
        rows.push_back({"laying out a 29-character Chinese text", timeMs(201, [&] {
                            // Gives 263, 262, 263 and so on, so no layout has the same width as
                            // the one before it.
                            field.format.width = 262 + (++flip % 2);
                            field.layout();
                        }),
                        "ms", ref, ""});
        fr::stopGame(runtime);
        fs::remove_all(store);
    }
    // Kilobytes over 1024 and bytes over 1048576 are both megabytes, so the ratio counts screens:
    // 150 MB is about 76 of them.
    rows.push_back({"peak memory, title only at 2400x1080", titleKb / 1024.0, "MB", screenBytes / 1048576, ""});
    rows.push_back({"peak memory, every scene of three levels at 2400x1080", threeKb / 1024.0, "MB", screenBytes / 1048576,
                    "under 150 MB"});
    const fs::path binary = FR_GAME_BINARY;
    auto [raw, packed] = packageBytes(binary);
    rows.push_back({"package: binary and assets, as files", raw / 1048576, "MB", screenBytes / 1048576, ""});
    rows.push_back({"package: binary and assets, deflated as a package holds them", packed / 1048576, "MB", screenBytes / 1048576,
                    "at most 8 MB"});
    fs::remove_all(work);

    std::printf("reference: one full-screen blended copy at 960x540 = %.3f ms; sizes in units of one 960x540 screen (%.2f MB)\n\n",
                ref, screenBytes / 1048576);
    std::printf("%-74s %10s %12s  %s\n", "figure", "value", "x reference", "goal");
    // A time of 50 ms against a reference of 0.5 ms prints as 100.00. A missed goal changes
    // nothing here: the program still returns 0.
    for (auto& r : rows)
        std::printf("%-74s %7.2f %-3s %11.2f  %s\n", r.figure.c_str(), r.value, r.unit.c_str(), r.value / r.reference, r.goal.c_str());
    std::printf("\nshared libraries beside the package: %s\n", sharedLibraries(binary).c_str());
    return 0;
}
