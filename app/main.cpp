// fifteen-rooms: the game in a window, or headless for playtests and screenshots.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <SDL.h>

#include "BuildSettings.h"
#include "GameHost.h"
#include "StartFailure.h"
#include "fr/Classes.h"
#include "fr/Log.h"
#include "fr/Random.h"

namespace {

struct Args {
    bool headless = false;
    bool window = false;
    std::optional<std::string> script, store, shot, namesUsed;
    std::optional<unsigned long long> seed;
    fr::Language language = fr::Language(fr::build::language);
    int width = 960, height = 540;
    fr::Insets safeArea;
};

const char* kUsage =
    "usage: fifteen-rooms [--headless | --window] [--script FILE] [--seed N] [--store DIR]\n"
    "                     [--language 1|2] [--shot FILE] [--size WxH]\n"
    "                     [--safe-area LEFT,TOP,RIGHT,BOTTOM] [--names-used FILE]\n";

std::optional<Args> parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") a.headless = true;
        else if (arg == "--window") a.window = true;
        else if (arg == "--script") { if (!(a.script = value())) return std::nullopt; }
        // An empty folder would be the working folder: the record and the log would land there.
        else if (arg == "--store") { if (!(a.store = value()) || a.store->empty()) return std::nullopt; }
        else if (arg == "--shot") { if (!(a.shot = value())) return std::nullopt; }
        // Where a playtest writes the listed art names its code looked up (the name-lists test).
        else if (arg == "--names-used") { if (!(a.namesUsed = value()) || a.namesUsed->empty()) return std::nullopt; }
        else if (arg == "--seed") {
            auto v = value();
            char* end = nullptr;
            if (!v) return std::nullopt;
            a.seed = std::strtoull(v->c_str(), &end, 10);
            if (*end) return std::nullopt;
        } else if (arg == "--language") {
            auto v = value();
            if (!v || (*v != "1" && *v != "2")) return std::nullopt;
            a.language = *v == "1" ? fr::Language::English : fr::Language::Chinese;
        } else if (arg == "--size") {
            // The window's or the headless screen's size in pixels.
            auto v = value();
            int w = 0, h = 0;
            char x = 0, extra = 0;
            if (!v || std::sscanf(v->c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 1 || h < 1 ||
                w > 8192 || h > 8192)
                return std::nullopt;
            a.width = w, a.height = h;
        } else if (arg == "--safe-area") {
            // Pixels kept clear of the stage at each edge, as a phone's cutout and bars keep them.
            auto v = value();
            auto insets = v ? fr::parseInsets(*v) : std::nullopt;
            if (!insets) return std::nullopt;
            a.safeArea = *insets;
        } else {
            return std::nullopt;
        }
    }
    return a;
}

// An explicit --store wins over the script's temporary folder, and that over the user's preference
// folder.
std::filesystem::path storeFolder(const Args& a) {
    if (a.store) return *a.store;
    if (a.script) {
        // A playtest starts from a fresh store of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "fifteen-rooms-XXXXXX").string();
        // mkdtemp writes the final name over the six X in place, so it needs the string's own
        // writable buffer.
        if (char* made = mkdtemp(pattern.data())) return made;
    }
    char* pref = SDL_GetPrefPath("FifteenRooms", "fifteen-rooms");
    // The path holds its own copy of the characters, so SDL's string can be freed next. With no
    // preference folder the working directory is used.
    std::filesystem::path p = pref ? pref : ".";
    SDL_free(pref);
    return p;
}

// The listed names the code looked up, written by a run that played its whole script.
bool writeNamesUsed(const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    out << fr::Classes::toText(fr::Classes::credited());
    out.close();
    if (out) return true;
    fr::logError("cannot write " + file);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    auto args = parse(argc, argv);
    if (!args) {
        std::cerr << kUsage;
        return 2;
    }
    bool headless = args->headless || (args->script && !args->window);
    std::filesystem::path store = storeFolder(*args);
    bool tempStore = args->script && !args->store;
    int status = 0;
    try {
        fr::RuntimeOptions runtimeOptions = fr::appRuntimeOptions(headless, store);
        runtimeOptions.width = args->width, runtimeOptions.height = args->height;
        runtimeOptions.safeArea = args->safeArea;
        fr::Runtime runtime(runtimeOptions);
        if (args->seed) fr::Random::game().seed(*args->seed);
        fr::GameOptions options{args->language};
        fr::GameHost host(runtime, options);
        // The playtest listens from the start: the start-up's own sounds count.
        std::optional<fr::Playtest> playtest;
        if (args->script) {
            playtest.emplace(host);
            fr::addGameCommands(*playtest);
        }
        fr::startGame(runtime, options);
        if (playtest) {
            if (args->namesUsed) std::filesystem::remove(*args->namesUsed);
            status = playtest->run(std::filesystem::path(*args->script), std::cerr);
            if (status == 0 && args->namesUsed && !writeNamesUsed(*args->namesUsed)) status = 1;
        } else if (!headless) {
            runtime.run();
        }
        std::string why;
        if (args->shot && !runtime.shot(*args->shot, &why)) {
            fr::logError("cannot write " + *args->shot + ": " + why);
            status = 1;
        }
        fr::stopGame(runtime);
    } catch (const fr::NoDisplay& e) {
        fr::logError(std::string(e.what()) + "; use --headless to run without a window");
        status = 2;
    } catch (const std::exception& e) {
        // A fault in the art, a font or an asset that is missing: named in the log, and the
        // player told in a word before the start stops.
        fr::tellStartFailure(e.what(), !headless, args->language);
        status = 2;
    }
    if (tempStore) std::filesystem::remove_all(store);
    return status;
}
