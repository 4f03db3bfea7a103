// monkey [--seed N] [--events N] [--level N] [--rounds N] [--soak MB]: the monkey run, as
// phone makers exercise an app: on every level whose scenes are in the game (or the one
// named), a seeded stream of taps anywhere on the stage, slot selections, Back keys
// answered either way, trips to the background and time passing. A handler that throws
// fails the run with the seed, the level and the event, so that the same command
// replays it; the sanitizers fail it on their own.
// A soak plays every level `--rounds` times over: the first round warms up (every
// level's art read, every cache filled), and after it the resident memory, measured
// after each level, must stay within MB of what it was then; the analytics log must
// stay within its bound.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>

#include "GameHost.h"
#include "fr/Classes.h"
#include "fr/Platform.h"
#include "fr/Random.h"
#include "fr/main.h"

namespace {

struct Options {
    unsigned long long seed = std::random_device{}();
    long events = 3000;
    int level = 0;  // 0: every level
    long rounds = 1;
    long soakMb = -1;  // -1: no soak
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        char* end = nullptr;
        const long long v = std::strtoll(argv[i + 1], &end, 10);
        if (*end || v < 0) return false;
        if (flag == "--seed") o.seed = (unsigned long long)v;
        else if (flag == "--events") o.events = long(v);
        else if (flag == "--level") o.level = int(v);
        else if (flag == "--rounds") o.rounds = long(std::max(1LL, v));
        else if (flag == "--soak") o.soakMb = long(v);
        else return false;
    }
    return argc % 2 == 1;
}

// The process's resident memory in bytes, as the system counts it.
long long residentBytes() {
    long long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

double megabytes(long long bytes) { return double(bytes) / (1 << 20); }

// The analytics log and its older half, in bytes.
long long analyticsBytes(const std::filesystem::path& store) {
    long long total = 0;
    std::error_code ec;
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
        const auto size = std::filesystem::file_size(store / name, ec);
        if (!ec) total += (long long)size;
    }
    return total;
}

// The levels whose first scene's class the game registers.
std::vector<int> levelsInTheGame() {
    std::vector<int> out;
    for (int n = 1; n <= 15; ++n) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "scene%02d_1", n);
        if (fr::Classes::has(scene)) out.push_back(n);
    }
    return out;
}

class Monkey {
public:
    Monkey(fr::Runtime& runtime, fr::GameHost& host, unsigned long long seed)
        : runtime_(runtime), host_(host), playtest_(host), random_(seed) {}

    // Plays `events` events on level number n; the reason of the first fault, or empty.
    std::string play(int n, long events) {
        fr::main::inst->showLevel(n - 1);
        stage().settle();
        for (long e = 0; e < events; ++e) {
            try {
                step(n);
            } catch (const std::exception& ex) {
                return "event " + std::to_string(e) + " (" + last_ + "): " + ex.what();
            }
        }
        return "";
    }

private:
    fr::Stage& stage() { return runtime_.stage(); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The level started again the way a player gets there: the windows over it closed first.
    static void toLevel(int n) {
        while (fr::main::inst->numChildren() > 1) fr::main::inst->removeWindow();
        fr::main::inst->showLevel(n - 1);
    }

    void step(int n) {
        // A level finished, the title or an ended app: back to the level, as a player would.
        if (stage().quitRequested()) {
            last_ = "restart";
            host_.restart();
        }
        if (fr::main::inst->currentWindow != "level" && ++awayFromLevel_ > 200) {
            awayFromLevel_ = 0;
            last_ = "level " + std::to_string(n);
            toLevel(n);
            stage().settle();
            return;
        }
        const int roll = pick(100);
        if (roll < 60) {
            const fr::Point p{uniform(0, fr::Stage::kWidth), uniform(0, fr::Stage::kHeight)};
            last_ = "tap " + std::to_string(p.x) + " " + std::to_string(p.y);
            stage().pointerDown(p);
            stage().pointerUp(p);
        } else if (roll < 75) {
            last_ = "tap level/ui/cont" + std::to_string(pick(5) + 1);
            playtest_.tap(last_.substr(4));
        } else if (roll < 80) {
            last_ = "key back";
            stage().key(fr::Key::Back);
            stage().settle();
            // Mostly "no": a "yes" ends the app and the next event starts it again.
            const int button = pick(10) == 0 ? 1 : 2;
            last_ += ", dialog " + std::to_string(button);
            runtime_.native().answer(button);
        } else if (roll < 85) {
            last_ = "background, foreground";
            stage().deactivate();
            stage().settle();
            stage().advance(uniform(0, 500));
            stage().activate();
        } else if (roll < 86) {
            last_ = "level " + std::to_string(n);
            toLevel(n);
        } else {
            const double ms = uniform(0, 2000);
            last_ = "wait " + std::to_string(ms);
            stage().advance(ms);
        }
        stage().settle();
        // Nobody listens to the sounds here: the run keeps none of them.
        playtest_.takeSounds();
    }

    fr::Runtime& runtime_;
    fr::GameHost& host_;
    fr::Playtest playtest_;
    std::mt19937_64 random_;
    std::string last_;
    long awayFromLevel_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: monkey [--seed N] [--events N] [--level N]\n";
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<int> levels = o.level ? std::vector<int>{o.level} : levelsInTheGame();
    std::string pattern = (std::filesystem::temp_directory_path() / "fifteen-rooms-monkey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "monkey: cannot make a store folder\n";
        return 2;
    }
    const std::filesystem::path store = pattern;
    int status = 0;
    long long warm = 0, peak = 0, last = 0;
    {
        fr::Runtime runtime(fr::appRuntimeOptions(true, store));
        fr::GameHost host(runtime, {fr::Language::Chinese});
        for (long round = 0; round < o.rounds && status == 0; ++round) {
            for (int n : levels) {
                // Each level and round its own seed from the run's, so one level replays alone.
                const unsigned long long seed = o.seed + unsigned(n) + 1000ULL * (unsigned long long)round;
                std::cout << "monkey: level " << n << ", " << o.events << " events: monkey --level " << n
                          << " --seed " << o.seed + 1000ULL * (unsigned long long)round << " --events " << o.events
                          << std::endl;
                fr::Random::game().seed(seed);
                fr::startGame(runtime, {fr::Language::Chinese});
                const std::string fault = Monkey(runtime, host, seed).play(n, o.events);
                fr::stopGame(runtime);
                if (!fault.empty()) {
                    std::cerr << "monkey: level " << n << ", seed " << o.seed << ": " << fault << "\n";
                    status = 1;
                    break;
                }
                last = residentBytes();
                if (round > 0) peak = std::max(peak, last);
            }
            if (round == 0) warm = peak = last;
            if (o.soakMb >= 0)
                std::cout << "monkey: round " << round + 1 << " of " << o.rounds << ", resident " << megabytes(last)
                          << " MB, analytics log " << analyticsBytes(store) / 1024 << " KiB" << std::endl;
        }
        if (status == 0 && o.soakMb >= 0) {
            const long long events = o.events * (long long)levels.size() * o.rounds;
            std::cout << "monkey: soak of " << events << " events: resident " << megabytes(warm) << " MB after the warm-up, "
                      << megabytes(peak) << " MB at most after it, " << megabytes(last) << " MB at the end" << std::endl;
            if (peak - warm > o.soakMb * (1LL << 20)) {
                std::cerr << "monkey: resident memory grew by " << megabytes(peak - warm) << " MB after the warm-up, more than "
                          << o.soakMb << " MB\n";
                status = 1;
            }
            if (analyticsBytes(store) > 2 * (long long)fr::Analytics::kLargestLog) {
                std::cerr << "monkey: the analytics log outgrew its bound: " << analyticsBytes(store) << " bytes\n";
                status = 1;
            }
        }
    }
    std::filesystem::remove_all(store);
    if (status == 0) std::cout << "monkey: " << levels.size() << " levels, no fault\n";
    return status;
}
