// hint-pictures LEVEL WALKTHROUGH [FOLDER]: replays the level's walkthrough headless,
// once per language, and writes the picture of every step, FOLDER/en/LVn_m.png and
// FOLDER/zh/LVn_m.png; a picture that comes out the same in both is then kept once, as
// FOLDER/LVn_m.png. A step's picture is the screen just before the tap that
// completes it, with a ring around the point about to be tapped and one around the
// selected item's slot, unless the walkthrough names its moment with "picture M
// [PATH]": then it is the screen at that line, ringed around PATH. A walkthrough that
// fails makes no pictures of its level and fails the build.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "BuildSettings.h"
#include "GameHost.h"
#include "fr/Classes.h"
#include "fr/Files.h"
#include "fr/HintCommands.h"
#include "fr/HintPicture.h"
#include "fr/LevelCommands.h"
#include "fr/Random.h"
#include "fr/TipsBoard.h"
#include "fr/ingame_menu_mc.h"
#include "fr/TapRings.h"
#include "fr/simpleLevel.h"
#include "hints/Marks.h"
#include "hints/Palette.h"
#include "hints/SharedPictures.h"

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
    ~Camera() { drop(); }

    // The shot for the tap about to happen; the previous tap's effects are settled first.
    void beforeTap(Point point) {
        if (pending_.shot) settle(pending_.level->getCurAnswerState());
        simpleLevel* level = runningLevel();
        if (!level || level->levelNumber != levelIndex_) return;
        SDL_Surface* shot = capture(*level);
        hints::drawRing(shot, scaled(shot, point), 30 * scale(shot), 30 * scale(shot), hints::kTapRing);
        pending_ = {shot, level->getCurAnswerState(), level};
    }

    // The moment a walkthrough names for a step: the screen now, ringed around the
    // object it names. It stands whatever tap later completes the step.
    std::string named(const PictureMoment& moment) {
        simpleLevel* level = runningLevel();
        if (!level || level->levelNumber != levelIndex_)
            return "the running level is not level " + std::to_string(levelIndex_ + 1);
        SDL_Surface* shot = capture(*level);
        if (moment.around) {
            Box b = moment.ringed();
            const double s = scale(shot);
            hints::drawRing(shot, scaled(shot, b.centre()), std::max(30.0, b.w / 2 + 10) * s,
                            std::max(30.0, b.h / 2 + 10) * s, hints::kTapRing);
        }
        write(shot, moment.step);
        SDL_FreeSurface(shot);
        named_.insert(moment.step);
        return "";
    }

    // A level container is going: what the pending tap did to it is final now.
    void levelGone(simpleLevel& level) {
        if (pending_.shot && pending_.level == &level) settle(level.getCurAnswerState());
    }

    void finish() {
        if (pending_.shot) settle(pending_.level->getCurAnswerState());
    }

    size_t written() const { return written_.size(); }

private:
    static double scale(const SDL_Surface* shot) { return shot->w / Stage::kWidth; }
    static Point scaled(const SDL_Surface* shot, Point p) {
        return {p.x * shot->w / Stage::kWidth, p.y * shot->h / Stage::kHeight};
    }

    // The screen as drawn, with the selected item's slot marked.
    SDL_Surface* capture(simpleLevel& level) {
        TapRings::clear(level);
        runtime_.render(true);
        SDL_Surface* shot = runtime_.canvas().read();
        if (!shot) throw std::runtime_error(std::string("cannot read the screen: ") + SDL_GetError());
        if (int slot = level.selectedItem.container; slot != -1) {
            Box b = level.ui->slot(slot).stageBounds();
            const double r = std::max(b.w, b.h) * scale(shot) / 2 + 4;
            const Point centre = scaled(shot, b.centre());
            // The slots stand at the screen's right edge: the ring narrows to stay whole
            // inside the picture, clear of its frame.
            const double rx = std::min(r, shot->w - centre.x - hints::kRingReach - hints::kFrameWidth * 2);
            hints::drawRing(shot, centre, rx, r, hints::kSlotRing);
        }
        return shot;
    }

    // Every step that the pending tap took from unseen to done gets the pending shot,
    // unless the walkthrough names its moment.
    void settle(const std::vector<int>& now) {
        for (size_t m = 0; m < now.size() && m < pending_.before.size(); ++m)
            if (pending_.before[m] == 0 && now[m] == -1 && !named_.count(int(m))) write(pending_.shot, int(m));
        drop();
    }

    void write(SDL_Surface* shot, int m) {
        SDL_Surface* half = hints::hintPicture(shot);
        SDL_Surface* picture = half ? hints::withPalette(half) : nullptr;
        fs::path file = folder_ / HintPicture::fileName(levelIndex_, m);
        std::string why = SDL_GetError();
        // A full disk fails the build here, not with a cut picture in the package.
        const bool saved = picture && writePng(picture, file, why);
        if (half) SDL_FreeSurface(half);
        if (picture) SDL_FreeSurface(picture);
        if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + why);
        written_.insert(m);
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
    std::set<int> named_;
    std::set<int> written_;
};

// This level's pictures from an earlier run, so that a step the walkthrough no longer
// completes does not keep a stale picture.
void removeOld(const fs::path& folder, int levelIndex) {
    for (size_t m = 0; m < TipsBoard::steps(Language::English, levelIndex).size(); ++m) {
        for (Language language : {Language::English, Language::Chinese}) fs::remove(folder / HintPicture::path(language, levelIndex, int(m)));
        fs::remove(folder / HintPicture::sharedPath(levelIndex, int(m)));
    }
}

std::optional<int> levelNumber(const char* text) {
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    if (*end || n < 1 || n > kLevelCount) return std::nullopt;
    return int(n);
}

// The language a script is written for: *.en.play plays the English game.
Language scriptLanguage(const fs::path& script) {
    const std::string name = script.filename().string(), english = ".en.play";
    return name.size() > english.size() && name.compare(name.size() - english.size(), english.size(), english) == 0
               ? Language::English
               : Language::Chinese;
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

// One replay of the walkthrough in one language; 0 when it passed.
int replay(Language language, int levelIndex, const fs::path& script, const fs::path& folder) {
    const fs::path pictures = folder / HintPicture::languageFolder(language);
    fs::create_directories(pictures);
    TempStore store;
    Runtime runtime(appRuntimeOptions(true, store.path));
    Random::game().seed(1);
    Classes::StandIn watched("simpleLevel", [] { return std::make_unique<WatchedLevel>(); });
    GameOptions options{language};
    GameHost host(runtime, options);
    Camera camera(runtime, levelIndex, pictures);
    WatchedLevel::gone = [&camera](simpleLevel& level) { camera.levelGone(level); };
    // The playtest listens from the start, as the app's does: the start-up's sounds count.
    Playtest playtest(host);
    addGameCommands(playtest);
    playtest.beforeTap = [&camera](const std::string&, Point p) { camera.beforeTap(p); };
    playtest.add("picture", [&playtest, &camera](const Playtest::Args& a) -> std::string {
        PictureMoment moment;
        std::string why = readPictureMoment(playtest, a, moment);
        return why.empty() ? camera.named(moment) : why;
    });
    // The texts a script quotes are in its own language; the other replay checks the rest.
    if (language != scriptLanguage(script)) playtest.add("expect text", [](const Playtest::Args&) { return std::string(); });
    startGame(runtime, options);
    int status = playtest.run(script, std::cerr);
    WatchedLevel::gone = nullptr;
    if (status == 0) {
        camera.finish();
        const size_t steps = TipsBoard::steps(language, levelIndex).size();
        std::cout << "hint-pictures: level " << levelIndex + 1 << ", " << HintPicture::languageFolder(language) << ": "
                  << camera.written() << " of " << steps << " pictures\n";
        for (size_t m = 0; m < steps; ++m) {
            const std::string name = HintPicture::fileName(levelIndex, int(m));
            if (!fs::exists(pictures / name))
                std::cerr << "hint-pictures: " << script.string() << ": no tap completes step " << m + 1 << ", so "
                          << HintPicture::path(language, levelIndex, int(m)) << " is not made\n";
        }
    }
    stopGame(runtime);
    return status;
}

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
    int status = 0;
    try {
        removeOld(folder, levelIndex);
        for (Language language : {Language::Chinese, Language::English})
            if (status == 0) status = replay(language, levelIndex, script, folder);
        if (status == 0)
            std::cout << "hint-pictures: level " << levelIndex + 1 << ": " << hints::shareSamePictures(folder, levelIndex)
                      << " pictures the same in both languages, kept once\n";
    } catch (const std::exception& e) {
        std::cerr << "hint-pictures: " << script.string() << ": " << e.what() << "\n";
        status = 1;
    }
    if (status != 0) {
        removeOld(folder, levelIndex);
        std::cerr << "hint-pictures: THE WALKTHROUGH OF LEVEL " << levelIndex + 1 << " FAILS (" << script.string()
                  << "): its hint pictures are not made and the build stops here\n";
    }
    return status;
}
