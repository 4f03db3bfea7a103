// The benchmark table: each figure measured the way a player meets it, and also as a ratio
// to one reference measured in the same run: a full-screen blended copy at 960 x 540 in
// the software renderer (a byte for sizes and memory: one 960 x 540 screen).
//
//   start        from exec to the first presented frame of the game in a real window,
//                stamped by a preloaded library; headless when there is no display,
//                and then it says so
//   first visit  each level fresh, in a window when there is a display: from the tap (the
//                scene shown) to the frame that shows it, with a player's pause between taps
//                and no waiting for the workers; beside it the same scene drawn again
//   first tap    the first hit test on a scene just entered, before any frame
//   memory       a process that draws every scene of all fifteen levels, at a phone's
//                screen and at the design size; what it holds on the title before and after
//                beside its floor: SDL's window and renderer alone, timed the same way
//   idle         the title left alone in a window: the wake-ups of the game's main thread
//                (the kernel's count of its sleeps) and its presents, each a second
//   level start  each level in a fresh process: from showLevel to its first frame drawn
//   package      the binary, the assets and the libraries a phone package carries, deflated
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include <zlib.h>

#include "BuildSettings.h"
#include "GameHost.h"
#include "fr/TextField.h"
#include "fr/Workers.h"
#include "fr/main.h"
#include "fr/simpleLevel.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spread(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

double timeMs(int runs, const std::function<void()>& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto t0 = Clock::now();
        f();
        times.push_back(msSince(t0));
    }
    return spread(times).median;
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

fr::RuntimeOptions optionsAt(const fs::path& store, int w, int h, bool window) {
    fr::RuntimeOptions o = fr::appRuntimeOptions(!window, store);
    o.width = w, o.height = h;
    return o;
}

// Call it only once showLevel has put a level up. The cast is to a reference, so a clip of another
// class throws std::bad_cast instead of giving null.
fr::simpleLevel& level() { return dynamic_cast<fr::simpleLevel&>(fr::main::inst->clip("level")); }

// The game at w x h on a fresh store, on its title: headless, or in a window.
struct Session {
    fs::path store = scratch();
    fr::Runtime runtime;
    Session(int w, int h, bool window = false) : runtime(optionsAt(store, w, h, window)) {
        fr::startGame(runtime, {fr::Language::Chinese});
        runtime.render(true);
    }
    ~Session() {
        fr::stopGame(runtime);
        fs::remove_all(store);
    }
    // One turn of the window's loop a frame long: the clock, then the screen if it changed.
    void turn() {
        auto t0 = Clock::now();
        runtime.stage().advance(fr::Stage::kFrameMs);
        runtime.present();
        double left = fr::Stage::kFrameMs - msSince(t0);
        if (left > 0) SDL_Delay(Uint32(left));
    }
    // A player's pause, the loop running.
    void pause(double ms) {
        for (double t = 0; t < ms; t += fr::Stage::kFrameMs) turn();
    }
};

// The resident bytes of this process now, in MB.
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Runs `f` in a process of its own, forked while this one has no threads; returns what it
// wrote, a few numbers.
std::vector<double> inChild(const std::function<std::vector<double>()>& f, size_t count) {
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        std::vector<double> v = f();
        v.resize(count);
        if (write(out[1], v.data(), count * sizeof(double)) != ssize_t(count * sizeof(double))) _exit(1);
        _exit(0);
    }
    close(out[1]);
    std::vector<double> v(count, -1);
    if (read(out[0], v.data(), count * sizeof(double)) != ssize_t(count * sizeof(double))) v.assign(count, -1);
    close(out[0]);
    waitpid(child, nullptr, 0);
    return v;
}

// Peak memory drawing every scene of every level at w x h, and the resident memory on the
// title before and after, in MB.
std::vector<double> memoryOfTheWholeGame(int w, int h) {
    return inChild(
        [w, h] {
            Session s(w, h);
            s.pause(500);
            double titleBefore = residentMb();
            for (int l = 0; l < 15; ++l) {
                fr::main::inst->showLevel(l);
                s.runtime.stage().settle();
                s.runtime.render();
                for (size_t k = 1; k < level().scenesArray.size(); ++k) {
                    level().showScene(int(k));
                    s.runtime.stage().settle();
                    s.runtime.render();
                }
            }
            fr::main::inst->showWindow("cover", true, {}, false);
            s.runtime.stage().settle();
            s.pause(500);
            double titleAfter = residentMb();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return std::vector<double>{double(usage.ru_maxrss) / 1024.0, titleBefore, titleAfter};
        },
        3);
}

// From showLevel to the level's first frame drawn, in a fresh process.
double levelStartMs(int l) {
    return inChild(
               [l] {
                   Session s(2400, 1080);
                   auto t0 = Clock::now();
                   fr::main::inst->showLevel(l);
                   s.runtime.stage().settle();
                   s.runtime.render(true);
                   return std::vector<double>{msSince(t0)};
               },
               1)
        .front();
}

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// The game in a real window with the present stamp preloaded, its output silenced; with
// `keep` it runs on after its first present. Returns 0 when it could not be started.
pid_t spawnInWindow(const fs::path& store, bool keep, timespec& t0, std::string binary = FR_GAME_BINARY) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0) env.push_back(*e);
    env.push_back(std::string("LD_PRELOAD=") + FR_PRESENT_STAMP);
    env.push_back("FR_PRESENT_STAMP=" + (store / "stamp").string());
    if (keep) env.push_back("FR_PRESENT_KEEP=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string window = "--window", storeFlag = "--store", storeDir = store.string();
    char* argv[] = {binary.data(), window.data(), storeFlag.data(), storeDir.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, envp.data()) != 0) child = 0;
    posix_spawn_file_actions_destroy(&quiet);
    return child;
}

// The stamp's first present (ns, 0 before any) and the count of presents so far.
std::pair<long long, long long> readStamp(const fs::path& store) {
    long long first = 0, presents = 0;
    if (FILE* in = std::fopen((store / "stamp").c_str(), "r")) {
        if (std::fscanf(in, "%lld %lld", &first, &presents) != 2) first = presents = 0;
        std::fclose(in);
    }
    return {first, presents};
}

// A client kept on the display while the table times programs in windows, as a desktop
// keeps its own: without one, the display server starts over each time the last program
// leaves, and the next start waits for it.
class DisplayHolder {
public:
    DisplayHolder() {
        int in[2], out[2];
        if (pipe(in) != 0) return;
        if (pipe(out) != 0) {
            close(in[0]), close(in[1]);
            return;
        }
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_adddup2(&io, in[0], 0);
        posix_spawn_file_actions_adddup2(&io, out[1], 1);
        posix_spawn_file_actions_addclose(&io, in[1]);
        posix_spawn_file_actions_addclose(&io, out[0]);
        std::string binary = FR_EMPTY_WINDOW, hold = "--hold";
        char* argv[] = {binary.data(), hold.data(), nullptr};
        if (posix_spawn(&child_, argv[0], &io, nullptr, argv, environ) != 0) child_ = 0;
        posix_spawn_file_actions_destroy(&io);
        close(in[0]), close(out[1]);
        input_ = in[1];
        // Held once it says so; a holder that cannot reach the display says nothing and ends.
        char said[8] = {};
        if (child_ && read(out[0], said, sizeof said) <= 0) std::fprintf(stderr, "the display could not be held\n");
        close(out[0]);
    }
    ~DisplayHolder() {
        close(input_);
        if (child_) waitpid(child_, nullptr, 0);
    }
    DisplayHolder(const DisplayHolder&) = delete;
    DisplayHolder& operator=(const DisplayHolder&) = delete;

private:
    pid_t child_ = 0;
    int input_ = -1;
};

// From exec to the first presented frame of the game (or of `binary`) in a window, in ms;
// -1 when it failed.
double startInWindowMs(std::string binary = FR_GAME_BINARY) {
    auto store = scratch();
    timespec t0{};
    double ms = -1;
    if (pid_t child = spawnInWindow(store, false, t0, std::move(binary))) {
        int status = 0;
        waitpid(child, &status, 0);
        if (long long at = readStamp(store).first; at > 0)
            ms = double(at - (static_cast<long long>(t0.tv_sec) * 1000000000LL + t0.tv_nsec)) / 1e6;
    }
    fs::remove_all(store);
    return ms;
}

// The times the game's main thread went to sleep and woke, as the kernel counts them.
long long mainThreadWakeUps(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stoll(line.substr(24));
    return -1;
}

// The title left alone in a window: its main thread's wake-ups and its presents, each a
// second, over five seconds after the title has shown and settled. Empty when it failed.
std::vector<double> idleTitle() {
    auto store = scratch();
    timespec t0{};
    std::vector<double> out;
    if (pid_t child = spawnInWindow(store, true, t0)) {
        for (int i = 0; i < 200 && readStamp(store).first == 0; ++i) SDL_Delay(50);
        SDL_Delay(3000);
        const long long wakes = mainThreadWakeUps(child), presents = readStamp(store).second;
        SDL_Delay(5000);
        const long long wakesAfter = mainThreadWakeUps(child), presentsAfter = readStamp(store).second;
        if (readStamp(store).first > 0 && wakes >= 0 && wakesAfter >= 0)
            out = {double(wakesAfter - wakes) / 5, double(presentsAfter - presents) / 5};
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    fs::remove_all(store);
    return out;
}

// The package's bytes, raw and as a package stores them: each file deflated, as a zip does.
struct Package {
    double raw = 0, packed = 0;
    void add(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        uLongf size = compressBound(uLong(bytes.size()));
        std::string out(size, '\0');
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), 9);
        raw += double(bytes.size());
        packed += double(std::min<std::size_t>(size, bytes.size()));
    }
};

// The shared libraries of the binary that an Android package carries beside the game: SDL
// and its image, font and sound libraries with the codecs the assets need, the XML reader
// and the C++ library. The system's own (libc, libm, the dynamic loader) are on the phone.
std::vector<fs::path> phoneLibraries(const fs::path& binary, std::string& names) {
    static const char* carried[] = {"libSDL2-2.0", "libSDL2_image", "libSDL2_ttf", "libSDL2_mixer", "libpugixml", "libstdc++",
                                    "libgcc_s",    "libfreetype",   "libharfbuzz", "libpng16",      "libz.",      "libvorbisfile",
                                    "libvorbis.",  "libogg"};
    std::vector<fs::path> out;
    if (FILE* p = popen(("ldd " + binary.string()).c_str(), "r")) {
        char line[512];
        while (fgets(line, sizeof line, p)) {
            std::string l = line;
            size_t arrow = l.find("=> ");
            if (arrow == std::string::npos) continue;
            std::string path = l.substr(arrow + 3, l.find(" (") - arrow - 3);
            std::string name = fs::path(path).filename().string();
            for (const char* c : carried)
                if (name.rfind(c, 0) == 0) {
                    out.push_back(path);
                    names += (names.empty() ? "" : " ") + name;
                }
        }
        pclose(p);
    }
    return out;
}

int allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : int(std::thread::hardware_concurrency());
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<Row> rows;
    const double screenBytes = 960.0 * 540 * 4;
    const double screenMb = screenBytes / 1048576;
    // The processes of their own first, while this one has no threads to lose in them.
    auto phone = memoryOfTheWholeGame(2400, 1080);
    auto design = memoryOfTheWholeGame(960, 540);
    std::vector<double> levelStarts;
    for (int l = 0; l < 15; ++l) levelStarts.push_back(levelStartMs(l));
    SDL_Init(0);
    const double ref = referenceMs();

    std::optional<DisplayHolder> held;
    if (hasDisplay()) {
        unsetenv("SDL_VIDEODRIVER");
        held.emplace();
        std::vector<double> starts;
        for (int i = 0; i < 9; ++i)
            if (double ms = startInWindowMs(); ms > 0) starts.push_back(ms);
        std::vector<double> floors;
        for (int i = 0; i < 9; ++i)
            if (double ms = startInWindowMs(FR_EMPTY_WINDOW); ms > 0) floors.push_back(ms);
        const auto idle = idleTitle();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Spread s = spread(starts);
        rows.push_back({"start: exec to the first presented title frame, real window (median)", s.median, "ms", ref,
                        "at most 120 ms"});
        rows.push_back({"start: the same, slowest of " + std::to_string(starts.size()), s.max, "ms", ref, ""});
        rows.push_back({"start's floor: an empty SDL window and renderer, exec to its first present (median)",
                        spread(floors).median, "ms", ref, ""});
        if (!idle.empty()) {
            rows.push_back({"idle title in a window: the main thread's wake-ups a second", idle[0], "/s", 0, "at most 5 a second"});
            rows.push_back({"idle title in a window: frames presented a second", idle[1], "/s", 0, "none"});
        }
    } else {
        std::vector<double> starts;
        for (int i = 0; i < 7; ++i) {
            auto t0 = Clock::now();
            Session s(960, 540);
            starts.push_back(msSince(t0));
        }
        rows.push_back({"start: HEADLESS (no display), runtime made to the first title frame drawn offscreen",
                        spread(starts).median, "ms", ref, "at most 120 ms in a window"});
    }

    {
        // As a player meets them: in a window, its textures made by the renderer the game
        // draws with, when there is a display.
        const bool window = hasDisplay();
        if (window) unsetenv("SDL_VIDEODRIVER");
        const std::string where = window ? " in a window" : " headless";
        std::vector<double> visits, taps, redraws;
        std::string slowest;
        for (int l = 0; l < 15; ++l) {
            Session s(2400, 1080, window);
            fr::main::inst->showLevel(l);
            s.runtime.stage().settle();
            s.runtime.present();
            for (size_t k = 1; k < level().scenesArray.size(); ++k) {
                s.pause(500);
                auto t0 = Clock::now();
                level().showScene(int(k));
                s.runtime.stage().settle();
                // Tapped in the frame it was entered: no mask of it is made yet.
                auto tap = Clock::now();
                s.runtime.stage().targetAt({480, 270});
                s.runtime.stage().targetAt({200, 400});
                taps.push_back(msSince(tap));
                while (!s.runtime.present()) SDL_Delay(1);
                visits.push_back(msSince(t0));
                // The same scene drawn again: what a frame costs the renderer, textures made.
                auto again = Clock::now();
                s.runtime.render(true);
                redraws.push_back(msSince(again));
                if (visits.back() >= *std::max_element(visits.begin(), visits.end()))
                    slowest = "level " + std::to_string(l + 1) + ", scene " + std::to_string(k);
            }
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Spread v = spread(visits), t = spread(taps), again = spread(redraws);
        const std::string scenes = std::to_string(visits.size()) + " scenes";
        rows.push_back({"first visit at 2400x1080" + where + ", tap to scene shown (median, " + scenes + ")", v.median, "ms", ref, ""});
        rows.push_back({"first visit at 2400x1080" + where + ", tap to scene shown (slowest: " + slowest + ")", v.max, "ms", ref,
                        "at most 50 ms"});
        rows.push_back({"the visited scene drawn again" + where + " (median)", again.median, "ms", ref, ""});
        rows.push_back({"the visited scene drawn again" + where + " (slowest)", again.max, "ms", ref, ""});
        rows.push_back({"first tap on a scene just entered, two hit tests (slowest)", t.max, "ms", ref, "at most 5 ms"});
    }
    {
        Session s(2400, 1080);
        fr::main::inst->showLevel(0);
        s.runtime.stage().settle();
        fr::main::inst->showWindow("how", false, {}, false);
        s.runtime.stage().settle();
        s.runtime.render(true);
        rows.push_back({"how-to-play frame over a level at 2400x1080, drawn again", timeMs(31, [&] { s.runtime.render(true); }),
                        "ms", ref, "under 33.3 ms"});
    }
    Spread starts = spread(levelStarts);
    rows.push_back({"level start in a fresh process, showLevel to its first frame at 2400x1080 (median)", starts.median, "ms", ref, ""});
    rows.push_back({"level start, the same (slowest of 15)", starts.max, "ms", ref, ""});
    rows.push_back({"peak memory, all fifteen levels drawn at 2400x1080", phone[0], "MB", screenMb, "at most 120 MiB"});
    rows.push_back({"peak memory, all fifteen levels drawn at 960x540", design[0], "MB", screenMb, "at most 80 MiB"});
    rows.push_back({"resident on the title at 2400x1080, before the levels", phone[1], "MB", screenMb, ""});
    rows.push_back({"resident on the title at 2400x1080, after fifteen levels", phone[2], "MB", screenMb, "within 10 MiB of before"});
    rows.push_back({"resident on the title at 960x540, before the levels", design[1], "MB", screenMb, ""});
    rows.push_back({"resident on the title at 960x540, after fifteen levels", design[2], "MB", screenMb, "within 10 MiB of before"});
    {
        fr::TextField field("点击物品栏中的物品将其选中，它的格子会亮起。再点一次即可放回。", {});
        field.format.size = 17;
        field.format.width = 262;
        field.format.wordWrap = true;
        int flip = 0;
        // A width that changes every time: laid out afresh each time.
        rows.push_back({"laying out a 29-character Chinese text", timeMs(201, [&] {
                            field.format.width = 262 + (++flip % 2);
                            field.layout();
                        }),
                        "ms", ref, ""});
    }
    const fs::path binary = FR_GAME_BINARY;
    Package package;
    package.add(binary);
    for (auto& e : fs::recursive_directory_iterator(fr::build::assetRoot))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') package.add(e.path());
    std::string carried;
    for (auto& lib : phoneLibraries(binary, carried)) package.add(lib);
    rows.push_back({"package: binary, assets and carried libraries, as files", package.raw / 1048576, "MB", screenMb, ""});
    rows.push_back({"package: the same deflated, as a package holds them", package.packed / 1048576, "MB", screenMb, "at most 8 MB"});

    std::printf("reference: one full-screen blended copy at 960x540 = %.3f ms; sizes in units of one 960x540 screen (%.2f MB)\n",
                ref, screenMb);
    std::printf("cores this process may use: %d; worker threads: %d\n\n", allowedCores(), fr::Workers::threadsForThisMachine());
    std::printf("%-84s %10s %12s  %s\n", "figure", "value", "x reference", "goal");
    for (auto& r : rows) {
        // A count has no reference to be a ratio of.
        char ratio[32] = "";
        if (r.reference > 0) std::snprintf(ratio, sizeof ratio, "%.2f", r.value / r.reference);
        std::printf("%-84s %7.2f %-3s %11s  %s\n", r.figure.c_str(), r.value, r.unit.c_str(), ratio, r.goal.c_str());
    }
    std::printf("\nlibraries counted in the package: %s\n", carried.c_str());
    return 0;
}
