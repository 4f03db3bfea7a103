// The hint window and the seen-hints window.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "GameFixture.h"
#include "TempFolder.h"
#include "fr/Assets.h"
#include "fr/HintCommands.h"
#include "fr/HintPicture.h"
#include "fr/TextField.h"
#include "fr/TipBox.h"
#include "fr/TipsBoard.h"
#include "fr/ViewBox.h"
#include "fr/simpleLevel.h"

namespace fr {
namespace {

// The game with level 1's container standing by (its answer state set by each test).
// Once the game has started, the hint pictures come from a folder of this test alone,
// holding a few of known sizes: in Chinese LV1_1 480 x 270, LV1_4 200 x 100, LV1_5
// 480 x 270, in English LV1_1 300 x 150, and shared by both LV1_3 400 x 200 and LV1_4
// 100 x 50. The others are missing.
struct HintWindowsTest : ::testing::Test {
    test::TempFolder assets;
    std::vector<std::filesystem::path> roots;
    std::unique_ptr<test::Game> game;
    simpleLevel level;

    // Starts the game while the usual asset roots are still in force, then switches to the test's
    // folder, which holds hint pictures and nothing a game could start from. A test that wants
    // another language calls TearDown first and then this again.
    void start(Language language = Language::Chinese) {
        roots = Assets::roots();
        for (const char* folder : {"en", "zh"}) std::filesystem::create_directories(assets.path() / "hints" / folder);
        // No language: the picture both share.
        const std::optional<Language> zh = Language::Chinese, en = Language::English, both;
        // The steps here count from one, as in the file names, while HintPicture counts from zero:
        // the Chinese step 4 is path(Chinese, 0, 3), which gives zh/LV1_4.png.
        for (auto [language, step, w, h] : {std::tuple{zh, 1, 480, 270}, std::tuple{zh, 4, 200, 100},
                                            std::tuple{zh, 5, 480, 270}, std::tuple{en, 1, 300, 150},
                                            std::tuple{both, 3, 400, 200}, std::tuple{both, 4, 100, 50}}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 140, 60, 255));
            const std::string name = language ? HintPicture::path(*language, 0, step - 1) : HintPicture::sharedPath(0, step - 1);
            IMG_SavePNG(s, (assets.path() / "hints" / name).c_str());
            SDL_FreeSurface(s);
        }
        game = std::make_unique<test::Game>(language);
        Assets::setRoots({assets.path()});
        level.levelNumber = 0;
        level.getCurAnswerState().assign(9, 0);
    }
    void SetUp() override { start(); }
    void TearDown() override {
        // Also called in the middle of a test, so it must leave everything ready for another
        // start(). The roots go back last, after the game is gone; were they left changed, the
        // next start() would save the test's folder as the usual roots and build a game without
        // its art.
        level.getCurAnswerState().clear();
        game.reset();
        Assets::setRoots(roots);
    }

    // Opens the named window on this fixture's level and returns it, settled, as its own type. The
    // reference holds until the window is closed or removed. The sounds so far are dropped, so a
    // test's next takeSounds() tells of its own taps alone.
    template <class W>
    W& open(const char* name) {
        game->controller().showWindow(name, false, WindowArgs{{}, &level});
        game->stage().settle();
        auto* w = dynamic_cast<W*>(game->controller().childNamed(name));
        // Covers both a window that did not open and one of another type. It throws because
        // gtest's ASSERT macros cannot be used in a function that returns a value.
        if (!w) throw std::runtime_error(std::string("no window ") + name);
        game->takeSounds();
        return *w;
    }
    void tap(Clip& window, const char* button) {
        Point p = window.child(button).stageBounds().centre();
        game->stage().pointerDown(p);
        game->stage().pointerUp(p);
        game->stage().settle();
    }
    // Looks at the window's direct children and gives the files of its hint pictures in child
    // order. Comparing the whole list with a single name therefore also catches a second picture
    // left behind.
    static std::vector<std::string> pictures(const Clip& window) {
        std::vector<std::string> out;
        for (size_t i = 0; i < window.numChildren(); ++i)
            if (auto* p = dynamic_cast<const HintPicture*>(&window.childAt(i))) out.push_back(p->file);
        return out;
    }
    const std::vector<std::string>& chinese() const { return TipsBoard::answerAryCH()[0]; }
};

// In a state list 0 is a step neither done nor revealed, 1 a revealed one and -1 a done one.
// Opening the window picks the first 0, shows that step and turns it into 1.
TEST_F(HintWindowsTest, RevealsTheFirstStepNeitherDoneNorRevealed) {
    struct Case {
        std::vector<int> before;
        int shown;  // step index, -1 for none
        std::vector<int> after;
    };
    // In the third case the list starts 1, -1, 1, -1, 0, so index 4 is shown though later steps
    // are open too. The last case has no 0: no picture, no text, and the list stays as it was.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{-1, -1, -1, 0, 0, 0, 0, 0, 0}, 3, {-1, -1, -1, 1, 0, 0, 0, 0, 0}},
        {{1, -1, 1, -1, 0, 0, 0, 0, -1}, 4, {1, -1, 1, -1, 1, 0, 0, 0, -1}},
        {{1, -1, 1, -1, 1, -1, -1, 1, 0}, 8, {1, -1, 1, -1, 1, -1, -1, 1, 1}},
        {{1, -1, 1, -1, 1, -1, -1, 1, -1}, -1, {1, -1, 1, -1, 1, -1, -1, 1, -1}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE("shown " + std::to_string(c.shown));
        level.getCurAnswerState() = c.before;
        auto& box = open<TipBox>("tips");
        EXPECT_EQ(level.getCurAnswerState(), c.after);
        if (c.shown == -1) {
            EXPECT_TRUE(pictures(box).empty());
            EXPECT_EQ(box.find("txt"), nullptr);
        } else {
            EXPECT_EQ(pictures(box), std::vector<std::string>{HintPicture::path(Language::Chinese, 0, c.shown)});
            EXPECT_EQ(box.text("txt").text, chinese()[size_t(c.shown)]);
        }
        game->controller().removeWindow();
        game->stage().settle();
    }
}

// The picture is centred on (491, 258): at 480 x 270 its corner is 491 - 240 = 251 and 258 - 135 =
// 123. The text starts 5 below the bottom edge, at 258 + 135 + 5 = 398. A missing picture counts
// as 0 x 0, which puts its corner at the centre and the text at 263.
TEST_F(HintWindowsTest, CentresThePictureAndSetsTheTextBelowIt) {
    struct Case {
        std::vector<int> state;
        double x, y, textTop;  // picture's top left, text's top
        bool loaded;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 251, 123, 398, true},       // LV1_1, 480 x 270
        {{-1, -1, -1, 0, 0, 0, 0, 0, 0}, 391, 208, 313, true},    // LV1_4, 200 x 100
        {{-1, 0, 0, 0, 0, 0, 0, 0, 0}, 491, 258, 263, false},     // LV1_2 is missing: the text alone
    };
    for (auto& c : cases) {
        SCOPED_TRACE("text top " + std::to_string(c.textTop));
        level.getCurAnswerState() = c.state;
        auto& box = open<TipBox>("tips");
        ASSERT_NE(box.picture, nullptr);
        EXPECT_EQ(box.picture->loaded(), c.loaded);
        EXPECT_DOUBLE_EQ(box.picture->x, c.x);
        EXPECT_DOUBLE_EQ(box.picture->y, c.y);
        TextField& txt = box.text("txt");
        // With the width of 430 this centres the text under the picture: 276 + 215 = 491.
        EXPECT_DOUBLE_EQ(txt.x, 276);
        EXPECT_DOUBLE_EQ(txt.y, c.textTop);
        EXPECT_EQ(txt.format.size, 15);
        EXPECT_EQ(txt.format.color, 0x000000u);
        EXPECT_EQ(txt.format.width, 430);
        EXPECT_TRUE(txt.format.wordWrap);
        EXPECT_TRUE(box.picture->shown());
        EXPECT_TRUE(txt.shown());
        game->controller().removeWindow();
        game->stage().settle();
    }
}

TEST_F(HintWindowsTest, ClosesWithTheWindowSound) {
    for (const char* name : {"tips", "viewbox"}) {
        SCOPED_TRACE(name);
        // Opening "tips" turns the first step into 1, so the state is set back before the second
        // window.
        level.getCurAnswerState().assign(9, 0);
        Clip& window = name == std::string("tips") ? static_cast<Clip&>(open<TipBox>(name)) : open<ViewBox>(name);
        tap(window, "btn_close");
        EXPECT_EQ(game->takeSounds(), std::vector<std::string>{"stone_broken"});
        EXPECT_EQ(game->controller().childNamed(name), nullptr);
    }
}

TEST_F(HintWindowsTest, PagesThroughTheRevealedStepsWithSilentEnds) {
    // Index 3 is revealed from the start, index 1 becomes so when the tips window opens, and
    // getAnswer adds index 6, so the view has three pages showing steps 1, 3 and 6.
    level.getCurAnswerState() = {-1, 0, 0, 1, -1, 0, 0, 0, 0};
    open<TipBox>("tips");  // reveals step 2
    level.passAnswer(StepId{1});   // done after being revealed: stays revealed
    level.getAnswer(StepId{6});
    game->controller().removeWindow();
    auto& view = open<ViewBox>("viewbox");
    level.getAnswer(StepId{8});  // after the window opened: not followed
    EXPECT_EQ(view.pages, 3);
    auto page = [&](int step) {
        SCOPED_TRACE("step index " + std::to_string(step));
        EXPECT_EQ(pictures(view), std::vector<std::string>{HintPicture::path(Language::Chinese, 0, step)});
        EXPECT_EQ(view.text("txt").text, chinese()[size_t(step)]);
    };
    page(1);
    tap(view, "btn_left");
    EXPECT_TRUE(game->takeSounds().empty());
    page(1);
    const std::pair<const char*, int> turns[] = {{"btn_right", 3}, {"btn_right", 6}, {"btn_left", 3},
                                                 {"btn_right", 6}};
    for (auto [button, step] : turns) {
        tap(view, button);
        EXPECT_EQ(game->takeSounds(), std::vector<std::string>{"stone_broken"});
        page(step);
    }
    tap(view, "btn_right");
    EXPECT_TRUE(game->takeSounds().empty());
    page(6);
    EXPECT_EQ(view.page, 3);
}

TEST_F(HintWindowsTest, PagingKeepsOneLoadedPictureAndPlacesEachAnew) {
    // The revealed steps 0, 3 and 4 have pictures 270, 100 and 270 high. The middle one differs,
    // so a position kept from the page before would show.
    level.getCurAnswerState() = {1, -1, -1, 1, 1, 0, 0, 0, 0};
    auto& view = open<ViewBox>("viewbox");
    const double tops[] = {123, 208, 123};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        if (p > 1) tap(view, "btn_right");
        EXPECT_EQ(pictures(view).size(), 1u);
        EXPECT_DOUBLE_EQ(view.picture->y, tops[p - 1]);
        // As the picture is centred on 258, 2 * 258 - top is its bottom edge, and the text sits 5
        // below that: 516 - 208 + 5 = 313 on page 2.
        EXPECT_DOUBLE_EQ(view.text("txt").y, 2 * 258 - tops[p - 1] + 5);
    }
}

TEST_F(HintWindowsTest, WithNothingRevealedOnlyCloseWorks) {
    // Done steps do not count as revealed, so the two -1 entries give no pages.
    level.getCurAnswerState() = {-1, -1, 0, 0, 0, 0, 0, 0, 0};
    auto& view = open<ViewBox>("viewbox");
    for (const char* button : {"btn_left", "btn_right"}) {
        tap(view, button);
        EXPECT_TRUE(game->takeSounds().empty());
        EXPECT_TRUE(pictures(view).empty());
        EXPECT_EQ(view.find("txt"), nullptr);
    }
    // Unlike the tips window, this one reveals nothing by being opened.
    EXPECT_EQ(level.getCurAnswerState(), (std::vector<int>{-1, -1, 0, 0, 0, 0, 0, 0, 0}));
    tap(view, "btn_close");
    EXPECT_EQ(game->controller().childNamed("viewbox"), nullptr);
}

TEST_F(HintWindowsTest, EnglishShowsTheEnglishStepAndPictureOnItsOwnFrame) {
    // SetUp has already started a Chinese game, and the language is given when the game is made.
    TearDown();
    start(Language::English);
    auto& box = open<TipBox>("tips");
    EXPECT_EQ(box.currentFrame(), 1);
    EXPECT_EQ(box.text("txt").text, TipsBoard::answerAryEN()[0][0]);
    EXPECT_EQ(pictures(box), std::vector<std::string>{"en/LV1_1.png"});
    ASSERT_TRUE(box.picture->loaded());
    EXPECT_EQ(box.picture->width(), 300);
}

// The language's own file is preferred to the shared one. When neither exists, the picture keeps
// the language's own path and has a width of 0.
TEST_F(HintWindowsTest, EachLanguageShowsItsOwnPictureElseTheSharedOne) {
    struct Case {
        Language language;
        int step;  // step index
        std::string file;
        double width;
    };
    const Language zh = Language::Chinese, en = Language::English;
    const Case cases[] = {
        {zh, 0, "zh/LV1_1.png", 480}, {en, 0, "en/LV1_1.png", 300},  // a speech box: each its own
        {zh, 2, "LV1_3.png", 400},    {en, 2, "LV1_3.png", 400},     // no words: one for both
        {zh, 3, "zh/LV1_4.png", 200}, {en, 3, "LV1_4.png", 100},     // its own wins over the shared one
        {zh, 1, "zh/LV1_2.png", 0},   {en, 1, "en/LV1_2.png", 0},    // neither: the text alone
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file + " in language " + std::to_string(int(c.language)));
        TearDown();
        start(c.language);
        // The other steps are all done, so the tips window has to pick c.step.
        std::vector<int> state(9, -1);
        state[size_t(c.step)] = 0;
        level.getCurAnswerState() = state;
        auto& box = open<TipBox>("tips");
        EXPECT_EQ(pictures(box), std::vector<std::string>{c.file});
        EXPECT_EQ(box.picture->loaded(), c.width > 0);
        EXPECT_EQ(box.picture->width(), c.width);
        // The playtest's check names the same picture and finds it loaded, or missing.
        test::Script script(*game);
        Playtest& playtest = script.playtest;
        std::ostringstream err;
        const std::string step = std::to_string(c.step + 1);
        // With neither picture in the assets the check fails, naming the one it looked for.
        EXPECT_EQ(playtest.run("expect hint tips " + step, "t.play", err), c.width > 0 ? 0 : 1) << err.str();
        if (c.width == 0) {
            EXPECT_NE(err.str().find(c.file + " is missing"), std::string::npos) << err.str();
        }
        // Asks for a step other than the one shown, 2 when step 1 is up and 1 otherwise, so the
        // check must fail, and its message names the picture on screen.
        EXPECT_EQ(playtest.run(std::string("expect hint tips ") + (c.step == 0 ? "2" : "1"), "t.play", err), 1);
        EXPECT_NE(err.str().find("it shows the picture " + c.file), std::string::npos) << err.str();
    }
}

TEST_F(HintWindowsTest, OpenedWithoutALevelShowsOnlyItsArt) {
    for (const char* name : {"tips", "viewbox"}) {
        SCOPED_TRACE(name);
        game->controller().showWindow(name);
        game->stage().settle();
        auto* window = dynamic_cast<Clip*>(game->controller().childNamed(name));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(pictures(*window).empty());
        game->takeSounds();
        tap(*window, "btn_close");
        EXPECT_EQ(game->takeSounds(), std::vector<std::string>{"stone_broken"});
    }
}

}  // namespace
}  // namespace fr
