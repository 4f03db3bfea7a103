// The hint picture tool, run as the build runs it, on small walkthroughs of the study.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <SDL_image.h>

#include "BuildSettings.h"
#include "GameFixture.h"
#include "TempFolder.h"
#include "fr/Canvas.h"
#include "fr/Clip.h"
#include "fr/HintCommands.h"
#include "fr/HintPicture.h"
#include "fr/LevelCommands.h"
#include "fr/TipsBoard.h"
#include "fr/ingame_menu_mc.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(FR_FIXTURE_DIR) / "hints";

// An RGBA copy of a PNG, freed with it.
struct Image {
    SDL_Surface* s = nullptr;
    explicit Image(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    explicit Image(SDL_Surface* owned) : s(owned) {}
    ~Image() {
        if (s) SDL_FreeSurface(s);
    }
    const Uint8* at(int x, int y) const { return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4; }
    bool operator==(const Image& other) const {
        if (!s || !other.s || s->w != other.s->w || s->h != other.s->h) return false;
        for (int y = 0; y < s->h; ++y)
            if (std::memcmp(at(0, y), other.at(0, y), size_t(s->w) * 4) != 0) return false;
        return true;
    }
};

// What the study looked like before each tap of a script and at each "picture" line,
// and where the ring goes: the same script played here, in one language, by the same
// rules as the tool's replay.
struct Tap {
    Point point;
    int selectedSlot;
    std::shared_ptr<Image> screen;
    Box selectedBounds;
    Box around;  // a picture line's object; empty for a tap
};

std::vector<Tap> playAndWatch(const fs::path& script, Language language) {
    test::ScriptedGame game(language);
    Playtest& playtest = game.playtest;
    std::vector<Tap> taps;
    auto watch = [&](Point p, Box around) {
        game.runtime->render(true);
        simpleLevel* level = runningLevel();
        int slot = level ? level->selectedItem.container : -1;
        taps.push_back({p, slot, std::make_shared<Image>(game.runtime->canvas().read()),
                        slot == -1 ? Box{} : level->ui->slot(slot).stageBounds(), around});
    };
    playtest.beforeTap = [&](const std::string&, Point p) { watch(p, {}); };
    playtest.add("picture", [&](const Playtest::Args& a) {
        PictureMoment moment;
        std::string why = readPictureMoment(playtest, a, moment);
        if (why.empty()) watch({-100, -100}, moment.ringed());
        return why;
    });
    std::ostringstream err;
    EXPECT_EQ(playtest.run(script, err), 0) << err.str();
    return taps;
}

fs::path picture(const fs::path& folder, const char* language, int step, int level = 1) {
    return folder / language / ("LV" + std::to_string(level) + "_" + std::to_string(step) + ".png");
}

// The picture a player of the language sees: its own, else the one both share.
fs::path seen(const fs::path& folder, const char* language, int step) {
    const fs::path own = picture(folder, language, step);
    return fs::exists(own) ? own : picture(folder, "", step);
}

int runTool(const fs::path& script, const fs::path& folder, int level = 1) {
    const fs::path tool = fs::path(build::buildAssets).parent_path() / "tools" / "hint-pictures";
    // A cross build's tool runs under its emulator, as the build runs it.
    const std::string command = std::string(FR_EMULATOR " ") + tool.string() + " " + std::to_string(level) + " " +
                                script.string() + " " + folder.string() + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool near(const Uint8* p, std::uint32_t rgb, int tolerance) {
    const int want[3] = {int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - want[i]) > tolerance) return false;
    return true;
}

// The picture is the screen before the tap, halved, with its rings where they belong:
// around the tap point or a picture line's object, and around the selected slot.
void expectPictureOf(const Image& picture, const Tap& tap) {
    ASSERT_NE(picture.s, nullptr);
    ASSERT_EQ(picture.s->w, 480);
    ASSERT_EQ(picture.s->h, 270);
    // Each ring as the box it stays within, in picture pixels, and a point on it.
    struct Ring {
        Box within;
        Point on;
        std::uint32_t colour;
    };
    std::vector<Ring> rings;
    if (tap.point.x >= 0)
        rings.push_back({{tap.point.x / 2 - 22, tap.point.y / 2 - 22, 44, 44}, {tap.point.x / 2 + 15, tap.point.y / 2}, 0xffffff});
    if (!tap.around.empty()) {
        const Box& b = tap.around;
        rings.push_back({{b.x / 2 - 15, b.y / 2 - 15, b.w / 2 + 30, b.h / 2 + 30}, {(b.x - 10) / 2, b.centre().y / 2}, 0xffffff});
        rings.push_back({{}, {(b.x + b.w + 10) / 2, b.centre().y / 2}, 0xffffff});
    }
    if (tap.selectedSlot != -1) {
        const Box& b = tap.selectedBounds;
        double r = (std::max(b.w, b.h) / 2 + 4) / 2;
        rings.push_back({{b.centre().x / 2 - r - 8, b.centre().y / 2 - r - 8, 2 * r + 16, 2 * r + 16},
                         {b.centre().x / 2 + r, b.centre().y / 2}, 0xf5c542});
    }
    for (auto& ring : rings) {
        int x = int(ring.on.x), y = int(ring.on.y);
        if (x < picture.s->w) {
            EXPECT_TRUE(near(picture.at(x, y), ring.colour, 40)) << "no ring at " << x << "," << y;
        }
    }
    int compared = 0;
    for (int gy = 1; gy < 9; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            int x = gx * 30, y = gy * 30;
            if (std::any_of(rings.begin(), rings.end(), [&](auto& ring) { return ring.within.contains({double(x), double(y)}); }))
                continue;
            const Uint8* p = picture.at(x, y);
            for (int ch = 0; ch < 3; ++ch) {
                int screen = (tap.screen->at(2 * x, 2 * y)[ch] + tap.screen->at(2 * x + 1, 2 * y)[ch] +
                              tap.screen->at(2 * x, 2 * y + 1)[ch] + tap.screen->at(2 * x + 1, 2 * y + 1)[ch] + 2) / 4;
                // Within what a palette of the picture's own colours keeps.
                EXPECT_NEAR(p[ch], screen, 24) << "at " << x << "," << y;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 60);
}

TEST(HintPictures, EachStepGetsTheScreenBeforeTheTapThatCompletesItInEachLanguage) {
    test::TempFolder out;
    // A picture of a step this walkthrough does not complete is stale: it goes.
    for (const char* language : {"en", "zh", ""}) {
        fs::create_directories(out.path() / language);
        test::writeBytes(picture(out.path(), language, 9), "stale");
        test::writeBytes(out.path() / language / "LV2_1.png", "another level's");
    }
    ASSERT_EQ(runTool(kFixtures / "study-start.play", out.path()), 0);
    for (auto [language, folder] : {std::pair{Language::Chinese, "zh"}, std::pair{Language::English, "en"}}) {
        SCOPED_TRACE(folder);
        auto taps = playAndWatch(kFixtures / "study-start.play", language);
        ASSERT_EQ(taps.size(), 12u);
        // Taps: txtT x 3, goto1 (step 1), it1, it2, slot 1, slot 2 (step 2), back, goto2,
        // slot 1, h1 (steps 3 and 4).
        const std::pair<int, size_t> made[] = {{1, 3}, {2, 7}, {3, 11}, {4, 11}};
        for (auto [step, tap] : made) {
            SCOPED_TRACE("step " + std::to_string(step));
            expectPictureOf(Image(seen(out.path(), folder, step)), taps[tap]);
        }
        EXPECT_EQ(taps[7].selectedSlot, 0);
        EXPECT_EQ(test::readBytes(seen(out.path(), folder, 3)), test::readBytes(seen(out.path(), folder, 4)));
        for (int step = 5; step <= 9; ++step) EXPECT_FALSE(fs::exists(seen(out.path(), folder, step)));
        EXPECT_TRUE(fs::exists(out.path() / folder / "LV2_1.png"));
    }
    EXPECT_TRUE(fs::exists(out.path() / "LV2_1.png"));
    // The speech box speaks the player's language, so its picture stays in each.
    EXPECT_FALSE(fs::exists(picture(out.path(), "", 1)));
    EXPECT_NE(test::readBytes(picture(out.path(), "en", 1)), test::readBytes(picture(out.path(), "zh", 1)));
}

TEST(HintPictures, APictureTheSameInBothLanguagesIsKeptOnceForBoth) {
    test::TempFolder out;
    // An earlier run's copies in the language folders go when the picture is shared.
    for (const char* language : {"en", "zh"}) {
        fs::create_directories(out.path() / language);
        test::writeBytes(picture(out.path(), language, 1, 4), "from an earlier run");
    }
    const fs::path walkthrough = fs::path(FR_SOURCE_DIR) / test::walkthroughName(4);
    ASSERT_EQ(runTool(walkthrough, out.path(), 4), 0);
    // Level 4's scenes have no words: every step is one picture for both.
    for (int step = 1; step <= int(TipsBoard::steps(Language::English, 3).size()); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Image shared(picture(out.path(), "", step, 4));
        ASSERT_NE(shared.s, nullptr);
        EXPECT_EQ(shared.s->w, 480);
        EXPECT_EQ(shared.s->h, 270);
        for (const char* language : {"en", "zh"}) EXPECT_FALSE(fs::exists(picture(out.path(), language, step, 4)));
    }
}

// The build's own pictures, as each language's hint window finds them: the study's first
// step has a speech box, so each language has its own; level 4's rooms have no words.
TEST(HintPictures, TheBuildSharesWhatHasNoWordsAndEachLanguageFindsItsPicture) {
    test::Game game;
    const fs::path hints = fs::path(build::buildAssets) / "hints";
    const std::pair<Language, const char*> study[] = {{Language::English, "en/LV1_1.png"}, {Language::Chinese, "zh/LV1_1.png"}};
    for (auto [language, file] : study) {
        HintPicture picture(language, 0, 0);
        EXPECT_EQ(picture.file, file);
        EXPECT_TRUE(picture.loaded()) << file;
    }
    EXPECT_FALSE(fs::exists(hints / HintPicture::sharedPath(0, 0)));
    EXPECT_FALSE(Image(hints / "en/LV1_1.png") == Image(hints / "zh/LV1_1.png"));
    for (Language language : {Language::English, Language::Chinese}) {
        HintPicture picture(language, 3, 0);
        EXPECT_EQ(picture.file, "LV4_1.png") << "language " << int(language);
        EXPECT_TRUE(picture.loaded());
    }
    for (const char* language : {"en", "zh"}) EXPECT_FALSE(fs::exists(picture(hints, language, 1, 4)));
}

TEST(HintPictures, AMomentTheWalkthroughNamesStandsForItsStep) {
    test::TempFolder out;
    // Its English replay passes too: the Chinese text it quotes is not held against it.
    ASSERT_EQ(runTool(kFixtures / "study-moments.play", out.path()), 0);
    auto taps = playAndWatch(kFixtures / "study-moments.play", Language::Chinese);
    ASSERT_EQ(taps.size(), 14u);
    // Moments: txtT x 3, picture 1, goto1, it1, it2, slot 1, slot 2 (step 2), back,
    // goto2, slot 1, h1 (step 3), picture 4.
    const std::pair<int, size_t> made[] = {{1, 3}, {2, 8}, {3, 12}, {4, 13}};
    for (auto [step, moment] : made) {
        SCOPED_TRACE("step " + std::to_string(step));
        expectPictureOf(Image(picture(out.path(), "zh", step)), taps[moment]);
    }
    for (int step = 1; step <= 4; ++step) EXPECT_TRUE(fs::exists(picture(out.path(), "en", step)));
}

// A carved stone of level 14 draws a circle about 150 across, though its art's bounds,
// reckoned loosely around its arcs, run to some 375: the ring goes around the stone.
TEST(HintPictures, ARingHugsWhatItsObjectDraws) {
    const std::string moment = "picture 4 level/scene14_3/q4\n";
    const std::string script = test::walkthroughBefore(14, moment) + moment;
    test::ScriptedGame game;
    Playtest& playtest = game.playtest;
    std::vector<Box> ringed;
    playtest.add("picture", [&](const Playtest::Args& a) {
        PictureMoment moment;
        std::string why = readPictureMoment(playtest, a, moment);
        if (why.empty()) ringed.push_back(moment.ringed());
        return why;
    });
    std::ostringstream err;
    ASSERT_EQ(playtest.run(script, "walkthrough.play", err), 0) << err.str();
    ASSERT_FALSE(ringed.empty());
    const Box& stone = ringed.back();
    EXPECT_GT(stone.w, 140);
    EXPECT_LT(stone.w, 165);
    EXPECT_LT(stone.h, 165);
    EXPECT_NEAR(stone.centre().x, 690, 6);
    EXPECT_NEAR(stone.centre().y, 270, 6);
}

// How many of the graphics the clip and the clips in it hold have their hit masks made.
int masksMade(const DisplayObject& object) {
    auto* clip = dynamic_cast<const Clip*>(&object);
    if (!clip) return 0;
    int made = 0;
    if (clip->art())
        for (auto& g : clip->art()->graphics) made += g.maskReady();
    for (size_t i = 0; i < clip->numChildren(); ++i) made += masksMade(clip->childAt(i));
    return made;
}

// The ring of every object a walkthrough's picture line names is the same whether the
// workers have made its hit masks or not yet: a replay's pictures do not hang on how far
// the workers have got.
TEST(HintPictures, ARingIsTheSameBeforeAndAfterTheWorkersMakeTheMasks) {
    int objects = 0;
    for (int n = 1; n <= kLevelCount; ++n) {
        std::istringstream lines(test::walkthroughText(n));
        std::vector<std::string> paths;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string command, step, path;
            if (words >> command >> step >> path && command == "picture") paths.push_back(path);
        }
        if (paths.empty()) continue;
        // No frame of the level is drawn yet: no worker has been asked for its masks.
        test::Game game;
        test::Script script(game);
        simpleLevel& level = game.startLevel(n);
        std::vector<std::pair<DisplayObject*, Box>> before;
        for (const std::string& path : paths) {
            std::string why;
            DisplayObject* object = script.playtest.resolve(path, why);
            ASSERT_NE(object, nullptr) << test::walkthroughName(n) << ": " << why;
            // Shown in its scene, as at its picture line, so that the workers make its masks.
            auto scene = [&](const DisplayObject* o) {
                return o == level.ui || std::find(level.scenesArray.begin(), level.scenesArray.end(), o) != level.scenesArray.end();
            };
            for (DisplayObject* o = object; o && !scene(o); o = o->parent()) o->visible = true;
            ASSERT_EQ(masksMade(*object), 0) << path;
            before.push_back({object, PictureMoment{0, object}.ringed()});
        }
        game.runtime->render(true);
        game.runtime->canvas().settle();
        for (size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE(paths[i]);
            const auto& [object, ring] = before[i];
            ASSERT_GT(masksMade(*object), 0) << "the workers made none of its masks";
            const Box now = PictureMoment{0, object}.ringed();
            EXPECT_EQ(now.x, ring.x);
            EXPECT_EQ(now.y, ring.y);
            EXPECT_EQ(now.w, ring.w);
            EXPECT_EQ(now.h, ring.h);
            ++objects;
        }
    }
    EXPECT_GT(objects, 20);
}

TEST(HintPictures, APictureLineNamesAStepOfTheRunningLevelAndAShownObject) {
    const std::pair<const char*, const char*> cases[] = {
        {"picture", "expects M"},
        {"picture 0", "expects M"},
        {"picture 1 level/scene01_1 extra", "expects M"},
        {"picture 10", "level 1 has no step 10"},
        {"picture 2 level/scene01_1/nothing", "no object \"nothing\""},
        {"picture 2 level/scene01_2", "level/scene01_2 is not shown"},
    };
    for (auto [line, reason] : cases) {
        SCOPED_TRACE(line);
        test::ScriptedGame game;
        Playtest& playtest = game.playtest;
        std::ostringstream before;
        EXPECT_EQ(playtest.run(std::string("picture 1"), "t.play", before), 1);
        EXPECT_EQ(before.str(), "t.play:1: picture 1: no level is running\n");
        std::ostringstream err;
        EXPECT_EQ(playtest.run(std::string("level 1\nframes 1\npicture 9 level/scene01_1\n") + line, "t.play", err), 1);
        EXPECT_NE(err.str().find(std::string("t.play:4: ") + line + ": " + reason), std::string::npos) << err.str();
    }
}

TEST(HintPictures, ATapWhoseLevelEndsBeforeTheNextOneKeepsItsPicture) {
    test::TempFolder out;
    auto taps = playAndWatch(kFixtures / "study-left.play", Language::Chinese);
    ASSERT_EQ(taps.size(), 4u);
    ASSERT_EQ(runTool(kFixtures / "study-left.play", out.path()), 0);
    expectPictureOf(Image(picture(out.path(), "zh", 1)), taps[3]);
    EXPECT_FALSE(fs::exists(picture(out.path(), "zh", 2)));
}

TEST(HintPictures, AWalkthroughThatFailsLeavesNoPicturesOfItsLevel) {
    test::TempFolder out;
    fs::create_directories(out.path() / "zh");
    test::writeBytes(picture(out.path(), "zh", 1), "from an earlier run");
    test::writeBytes(picture(out.path(), "", 2), "shared in an earlier run");
    EXPECT_EQ(runTool(kFixtures / "study-broken.play", out.path()), 1);
    for (auto& entry : fs::recursive_directory_iterator(out.path())) EXPECT_TRUE(entry.is_directory()) << entry.path();
    EXPECT_EQ(runTool(fs::path("no-such-walkthrough.play"), out.path()), 1);
}

}  // namespace
}  // namespace fr
