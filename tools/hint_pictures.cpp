// hint-pictures LEVEL WALKTHROUGH [FOLDER]: replays the level's walkthrough headless and
// writes the picture of every step, LVn_m.png: the screen just before the tap that
// completes step m, with a ring around the point about to be tapped and one around the
// selected item's slot. A walkthrough that fails makes no pictures and fails the build.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "BuildSettings.h"
#include "GameHost.h"
#include "fr/Classes.h"
#include "fr/HintPicture.h"
#include "fr/Random.h"
#include "fr/TipsBoard.h"
#include "fr/ingame_menu_mc.h"
#include "fr/simpleLevel.h"
#include "hints/Marks.h"

namespace fs = std::filesystem;
using namespace fr;

namespace {

// The level container, watched: as it goes, its last answer state is still there to read.
struct WatchedLevel : simpleLevel {
    static inline std::function<void(simpleLevel&)> gone;
    ~WatchedLevel() override {
        if (gone) gone(*this);
    }
};

class Camera {
public:
    Camera(Runtime& runtime, int levelIndex, fs::path folder)
        : runtime_(runtime), levelIndex_(levelIndex), folder_(std::move(folder)) {}
    ~Camera() {
        WatchedLevel::gone = nullptr;
        drop();
    }

    // The shot for the tap about to happen; the previous tap's effects are settled first.
    void beforeTap(Point point) {
        if (pending_.shot) settle(pending_.level->getCurAnswerState());
        simpleLevel* level = simpleLevel::running();
        if (!level || level->levelNumber != levelIndex_) return;
        runtime_.render(true);
        SDL_Surface* shot = runtime_.canvas().read();
        if (!shot) throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
        const double sx = shot->w / Stage::kWidth, sy = shot->h / Stage::kHeight;
        if (int slot = level->selectedItem.container; slot != -1) {
            Box b = level->ui->slot(slot).stageBounds();
            hints::drawRing(shot, {b.centre().x * sx, b.centre().y * sy}, std::max(b.w * sx, b.h * sy) / 2 + 4,
                            hints::kSlotRing);
        }
        hints::drawRing(shot, {point.x * sx, point.y * sy}, 30 * sx, hints::kTapRing);
        pending_ = {shot, level->getCurAnswerState(), level};
    }

    // A level container is going: what the pending tap did to it is final now.
    void levelGone(simpleLevel& level) {
        if (pending_.shot && pending_.level == &level) settle(level.getCurAnswerState());
    }

    void finish() {
        if (pending_.shot) settle(pending_.level->getCurAnswerState());
    }

    const std::vector<std::string>& written() const { return written_; }

private:
    // Every step that the pending tap took from unseen to done gets the pending shot.
    void settle(const std::vector<int>& now) {
        for (size_t m = 0; m < now.size() && m < pending_.before.size(); ++m) {
            if (pending_.before[m] != 0 || now[m] != -1) continue;
            SDL_Surface* picture = hints::hintPicture(pending_.shot);
            fs::path file = folder_ / HintPicture::fileName(levelIndex_, int(m));
            bool saved = picture && IMG_SavePNG(picture, file.string().c_str()) == 0;
            if (picture) SDL_FreeSurface(picture);
            if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
            written_.push_back(file.filename().string());
        }
        drop();
    }
    void drop() {
        if (pending_.shot) SDL_FreeSurface(pending_.shot);
        pending_ = {};
    }

    struct Pending {
        SDL_Surface* shot = nullptr;
        std::vector<int> before;
        simpleLevel* level = nullptr;
    };
    Runtime& runtime_;
    int levelIndex_;
    fs::path folder_;
    Pending pending_;
    std::vector<std::string> written_;
};

// This level's pictures from an earlier run, so that a step the walkthrough no longer
// completes does not keep a stale picture.
void removeOld(const fs::path& folder, int levelIndex, int steps) {
    for (int m = 0; m < steps; ++m) fs::remove(folder / HintPicture::fileName(levelIndex, m));
}

std::optional<int> levelNumber(const char* text) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (*end || n < 1 || n > 15) return std::nullopt;
    return int(n);
}

struct TempStore {
    fs::path path;
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "hint-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary store folder");
        path = pattern;
    }
    ~TempStore() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<int> number = argc >= 3 ? levelNumber(argv[1]) : std::nullopt;
    if (!number || argc > 4) {
        std::cerr << "usage: hint-pictures LEVEL WALKTHROUGH [FOLDER]   (LEVEL 1 to 15)\n";
        return 2;
    }
    const int levelIndex = *number - 1;
    const fs::path script = argv[2];
    const fs::path folder = argc > 3 ? fs::path(argv[3]) : fs::path(build::buildAssets) / "hints";
    const int steps = int(TipsBoard::steps(build::language, levelIndex).size());
    int status = 0;
    try {
        fs::create_directories(folder);
        removeOld(folder, levelIndex, steps);
        TempStore store;
        Runtime runtime(appRuntimeOptions(true, store.path));
        Random::game().seed(1);
        Classes::StandIn watched("simpleLevel", [] { return std::make_unique<WatchedLevel>(); });
        GameOptions options{build::language};
        GameHost host(runtime, options);
        Camera camera(runtime, levelIndex, folder);
        WatchedLevel::gone = [&camera](simpleLevel& level) { camera.levelGone(level); };
        // The playtest listens from the start, as the app's does: the start-up's sounds count.
        Playtest playtest(host);
        addGameCommands(playtest);
        playtest.beforeTap = [&camera](const std::string&, Point p) { camera.beforeTap(p); };
        startGame(runtime, options);
        status = playtest.run(script, std::cerr);
        if (status == 0) {
            camera.finish();
            std::cout << "hint-pictures: level " << *number << ": " << camera.written().size() << " of " << steps
                      << " pictures\n";
            for (int m = 0; m < steps; ++m) {
                const std::string name = HintPicture::fileName(levelIndex, m);
                if (!fs::exists(folder / name))
                    std::cerr << "hint-pictures: " << script.string() << ": no tap completes step " << m + 1
                              << ", so " << name << " is not made\n";
            }
        }
        WatchedLevel::gone = nullptr;
        stopGame(runtime);
    } catch (const std::exception& e) {
        std::cerr << "hint-pictures: " << script.string() << ": " << e.what() << "\n";
        status = 1;
    }
    if (status != 0) removeOld(folder, levelIndex, steps);
    return status;
}
