// The hint picture tool, run as the build runs it, on small walkthroughs of the study.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL_image.h>

#include "BuildSettings.h"
#include "GameFixture.h"
#include "TempFolder.h"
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
};

// What the study looked like before each tap of a script, and where the tap went: the
// same script played here, by the same rules as the tool's replay.
struct Tap {
    Point point;
    int selectedSlot;
    std::shared_ptr<Image> screen;
    Box selectedBounds;
};

std::vector<Tap> playAndWatch(const fs::path& script) {
    test::Game game;
    GameHost host(*game.runtime, GameOptions{2});
    Playtest playtest(host);
    addGameCommands(playtest);
    std::vector<Tap> taps;
    playtest.beforeTap = [&](const std::string&, Point p) {
        game.runtime->render(true);
        simpleLevel* level = simpleLevel::running();
        int slot = level ? level->selectedItem.container : -1;
        taps.push_back({p, slot, std::make_shared<Image>(game.runtime->canvas().read()),
                        slot == -1 ? Box{} : level->ui->slot(slot).stageBounds()});
    };
    std::ostringstream err;
    EXPECT_EQ(playtest.run(script, err), 0) << err.str();
    return taps;
}

int runTool(const fs::path& script, const fs::path& folder) {
    const fs::path tool = fs::path(build::buildAssets).parent_path() / "tools" / "hint-pictures";
    const std::string command = tool.string() + " 1 " + script.string() + " " + folder.string() + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool near(const Uint8* p, std::uint32_t rgb, int tolerance) {
    const int want[3] = {int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff)};
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - want[i]) > tolerance) return false;
    return true;
}

// The picture is the screen before the tap, halved, with its rings where they belong.
void expectPictureOf(const Image& picture, const Tap& tap) {
    ASSERT_NE(picture.s, nullptr);
    ASSERT_EQ(picture.s->w, 480);
    ASSERT_EQ(picture.s->h, 270);
    std::vector<std::pair<Point, double>> rings{{{tap.point.x / 2, tap.point.y / 2}, 15}};
    if (tap.selectedSlot != -1) {
        Point c = tap.selectedBounds.centre();
        rings.push_back({{c.x / 2, c.y / 2}, (std::max(tap.selectedBounds.w, tap.selectedBounds.h) / 2 + 4) / 2});
    }
    const std::uint32_t colours[2] = {0xffffff, 0xf5c542};
    for (size_t i = 0; i < rings.size(); ++i) {
        auto [c, r] = rings[i];
        int x = int(c.x + r), y = int(c.y);
        if (x < picture.s->w) EXPECT_TRUE(near(picture.at(x, y), colours[i], 40)) << "no ring " << i << " at " << x << "," << y;
    }
    int compared = 0;
    for (int gy = 1; gy < 9; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            int x = gx * 30, y = gy * 30;
            bool onRing = std::any_of(rings.begin(), rings.end(), [&](auto& ring) {
                return std::hypot(x - ring.first.x, y - ring.first.y) < ring.second + 12;
            });
            if (onRing) continue;
            const Uint8* p = picture.at(x, y);
            for (int ch = 0; ch < 3; ++ch) {
                int screen = (tap.screen->at(2 * x, 2 * y)[ch] + tap.screen->at(2 * x + 1, 2 * y)[ch] +
                              tap.screen->at(2 * x, 2 * y + 1)[ch] + tap.screen->at(2 * x + 1, 2 * y + 1)[ch] + 2) / 4;
                EXPECT_NEAR(p[ch], screen, 2) << "at " << x << "," << y;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 60);
}

TEST(HintPicturesTest, EachStepGetsTheScreenBeforeTheTapThatCompletesIt) {
    test::TempFolder out;
    // A picture of a step this walkthrough does not complete is stale: it goes.
    test::writeBytes(out.path() / "LV1_9.png", "stale");
    test::writeBytes(out.path() / "LV2_1.png", "another level's");
    auto taps = playAndWatch(kFixtures / "study-start.play");
    ASSERT_EQ(taps.size(), 12u);
    ASSERT_EQ(runTool(kFixtures / "study-start.play", out.path()), 0);
    // Taps: txtT x 3, goto1 (step 1), it1, it2, slot 1, slot 2 (step 2), back, goto2,
    // slot 1, h1 (steps 3 and 4).
    const std::pair<int, size_t> made[] = {{1, 3}, {2, 7}, {3, 11}, {4, 11}};
    for (auto [step, tap] : made) {
        SCOPED_TRACE("step " + std::to_string(step));
        expectPictureOf(Image(out.path() / ("LV1_" + std::to_string(step) + ".png")), taps[tap]);
    }
    EXPECT_EQ(taps[7].selectedSlot, 0);
    EXPECT_EQ(test::readBytes(out.path() / "LV1_3.png"), test::readBytes(out.path() / "LV1_4.png"));
    for (int step = 5; step <= 9; ++step) EXPECT_FALSE(fs::exists(out.path() / ("LV1_" + std::to_string(step) + ".png")));
    EXPECT_TRUE(fs::exists(out.path() / "LV2_1.png"));
}

TEST(HintPicturesTest, ATapWhoseLevelEndsBeforeTheNextOneKeepsItsPicture) {
    test::TempFolder out;
    auto taps = playAndWatch(kFixtures / "study-left.play");
    ASSERT_EQ(taps.size(), 4u);
    ASSERT_EQ(runTool(kFixtures / "study-left.play", out.path()), 0);
    expectPictureOf(Image(out.path() / "LV1_1.png"), taps[3]);
    EXPECT_FALSE(fs::exists(out.path() / "LV1_2.png"));
}

TEST(HintPicturesTest, AWalkthroughThatFailsLeavesNoPicturesOfItsLevel) {
    test::TempFolder out;
    test::writeBytes(out.path() / "LV1_1.png", "from an earlier run");
    EXPECT_EQ(runTool(kFixtures / "study-broken.play", out.path()), 1);
    EXPECT_TRUE(fs::is_empty(out.path()));
    EXPECT_EQ(runTool(fs::path("no-such-walkthrough.play"), out.path()), 1);
}

}  // namespace
}  // namespace fr
