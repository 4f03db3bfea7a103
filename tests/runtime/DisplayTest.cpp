// The display tree on the fixture art: frames, children, hit shapes, pointer dispatch.
#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"
#include "fr/Fonts.h"
#include "fr/TextField.h"

namespace fr {
namespace {

struct DisplayTest : ::testing::Test {
    test::FixtureRuntime rt;
    // Not owned: the clip belongs to the stage's tree, which lives as long as `rt`.
    Clip* scene = nullptr;
    void SetUp() override {
        scene = &rt.stage().root().addChild(Classes::make("fixture_scene"));
        rt.stage().settle();
    }
    // What a pointer at this stage position would hit. The scene itself answers where none of its
    // children takes the point.
    DisplayObject* at(double x, double y) { return rt.stage().targetAt({x, y}); }
};

TEST_F(DisplayTest, FramesAndLabelsChooseWhatIsPresent) {
    Clip& door = scene->clip("door");
    EXPECT_EQ(door.totalFrames(), 2);
    EXPECT_EQ(door.frameOf("open"), 2);
    // Frames count from 1. A child that belongs to another frame can still be found by name, but
    // it is not present until its frame is shown.
    EXPECT_FALSE(door.find("gotoWin")->present());
    door.gotoAndStop("open");
    EXPECT_EQ(door.currentFrame(), 2);
    EXPECT_TRUE(door.clip("gotoWin").shown());
    EXPECT_THROW(door.gotoAndStop("ajar"), ArtError);

    Clip& lamp = scene->clip("lamp");
    EXPECT_EQ(lamp.totalFrames(), 3);
    lamp.gotoAndStop(3);
    EXPECT_EQ(lamp.currentFrame(), 3);
}

TEST_F(DisplayTest, NamedChildrenKeepTheirStateAcrossFrames) {
    Clip& door = scene->clip("door");
    door.gotoAndStop(2);
    // This reference is held across both frame changes, so leaving a frame must not destroy its
    // named children. The address compared below shows that the same object comes back, with the
    // `visible` that code set on it.
    DisplayObject& exit = door.child("gotoWin");
    exit.visible = false;
    door.gotoAndStop(1);
    door.gotoAndStop(2);
    EXPECT_EQ(&door.child("gotoWin"), &exit);
    EXPECT_FALSE(exit.visible);
}

TEST_F(DisplayTest, MissingChildNamesBothClipAndName) {
    try {
        scene->child("goto9");
        FAIL();
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("fixture_scene"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("goto9"), std::string::npos);
    }
}

TEST_F(DisplayTest, HitShapesFollowTheDrawing) {
    struct Case {
        const char* what;
        double x, y;
        const char* hit;  // the named child that takes the point, "" for the scene itself
    } cases[] = {
        {"transparent hotspot", 110, 110, "h1"},
        {"ring body", 450, 130, "ring"},
        {"ring hole", 500, 180, ""},
        {"rotated box centre", 200, 300, "box"},
        // Inside the unrotated box but outside the turned one.
        {"rotated box corner", 255, 265, ""},
        {"rotated box turned corner", 230, 360, "box"},
    };
    for (auto& c : cases) {
        DisplayObject* t = at(c.x, c.y);
        ASSERT_NE(t, nullptr) << c.what;
        // The scene has a name of its own or none, so it is mapped to "" to match the table.
        std::string name = t == scene ? "" : t->name;
        EXPECT_EQ(name, c.hit) << c.what;
    }
    // With true as the last argument the drawn shape decides, with false the bounding box: the
    // point in the ring's hole misses the first and is inside the second.
    EXPECT_TRUE(scene->child("h1").hitTestPoint(110, 110, true));
    EXPECT_FALSE(scene->child("ring").hitTestPoint(500, 180, true));
    EXPECT_TRUE(scene->child("ring").hitTestPoint(500, 180, false));
}

TEST_F(DisplayTest, TapsBubbleAndButtonsTakeTheirChildrensTaps) {
    std::vector<std::string> heard;
    Clip& button = scene->clip("play_bt");
    button.on(Pointer::Tap, [&](PointerEvent& e) { heard.push_back("button:" + e.target->name); });
    scene->on(Pointer::Tap, [&](PointerEvent& e) { heard.push_back("scene:" + e.target->name); });
    // Taken from the art's own bounds in stage coordinates, so the tap lands on the star wherever
    // the button is placed.
    Point star = button.child("star").stageBounds().centre();

    rt.stage().pointerDown(star);
    rt.stage().pointerUp(star);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:star", "scene:star"}));

    heard.clear();
    // The same point now has the button as its target instead of the star, and the scene above it
    // hears that target too.
    button.mouseChildren = false;
    rt.stage().pointerDown(star);
    rt.stage().pointerUp(star);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:play_bt", "scene:play_bt"}));

    heard.clear();
    // This second listener stops the tap from rising to the scene. The button's first listener
    // still hears it, so one entry is left of the two.
    button.on(Pointer::Tap, [&](PointerEvent& e) { e.stopPropagation(); });
    rt.stage().pointerDown(star);
    rt.stage().pointerUp(star);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:play_bt"}));
}

TEST_F(DisplayTest, PressAndReleaseOnDifferentObjectsIsNoTap) {
    int taps = 0, presses = 0, releases = 0;
    DisplayObject& h1 = scene->child("h1");
    h1.onTap([&] { ++taps; });
    h1.on(Pointer::Press, [&](PointerEvent&) { ++presses; });
    scene->child("box").on(Pointer::Release, [&](PointerEvent&) { ++releases; });
    // Each half goes to the object under the pointer at that moment: h1 gets the press and the box
    // the release. A tap needs both on one object.
    rt.stage().pointerDown({110, 110});
    rt.stage().pointerUp({200, 300});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(DisplayTest, OverAndOutFollowThePointer) {
    std::vector<std::string> seen;
    scene->child("h1").on(Pointer::Over, [&](PointerEvent&) { seen.push_back("over"); });
    scene->child("h1").on(Pointer::Out, [&](PointerEvent&) { seen.push_back("out"); });
    rt.stage().pointerMove({110, 110});
    // Still inside h1, so no second "over" may come; the move after it leaves the shape and gives
    // the one "out".
    rt.stage().pointerMove({120, 120});
    rt.stage().pointerMove({300, 100});
    EXPECT_EQ(seen, (std::vector<std::string>{"over", "out"}));
}

TEST_F(DisplayTest, HitAreaReplacesTheShape) {
    Clip& box = scene->clip("box");
    box.hitArea = &scene->child("h1");
    // A hidden object still serves as a hit area. Were h1 visible it could take the point itself,
    // and the check would not show that the box answers for it.
    scene->child("h1").visible = false;
    EXPECT_EQ(at(110, 110), &box);
    EXPECT_NE(at(200, 300), &box);
}

TEST_F(DisplayTest, HiddenAndDisabledObjectsLetTapsThrough) {
    scene->child("h1").visible = false;
    EXPECT_EQ(at(110, 110), scene);
    scene->child("h1").visible = true;
    scene->child("h1").mouseEnabled = false;
    EXPECT_EQ(at(110, 110), scene);
}

TEST_F(DisplayTest, TextFieldsHoldChineseAndEnglish) {
    TextField& txt = scene->text("txt");
    EXPECT_EQ(txt.text, "欢迎 Welcome");
    EXPECT_EQ(txt.format.color, 0xffffffu);
    EXPECT_DOUBLE_EQ(txt.format.size, 24);
    txt.format.wordWrap = true;
    txt.format.width = 60;
    txt.text = "一二三四五六七八九十";
    // At size 24 a full-width character takes about 24, so a width of 60 holds two of them and ten
    // need about five lines. Asking for three leaves room for the font's real widths.
    EXPECT_GE(txt.layout().size(), 3u);  // Chinese breaks between characters
    txt.text = "one two three four";
    for (auto& line : txt.layout()) EXPECT_LE(line.width, 60 + 24) << line.text;
    // Closing punctuation never starts a line.
    txt.format.width = txt.layout().empty() ? 0 : 3 * 24;
    // Each mark follows three characters, and the width of 72 holds about three at size 24.
    // Breaking by width alone would put the first comma at the head of the second line.
    txt.text = "一二三，四五六。七八九！十";
    for (auto& line : txt.layout()) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the line begins with the mark.
        for (const char* mark : {"，", "。", "！"}) EXPECT_NE(line.text.rfind(mark, 0), 0u) << line.text;
    }
}

TEST_F(DisplayTest, TextBoxesHoldTheirDescenders) {
    TextField& txt = scene->text("txt");
    txt.text = "gypsy";
    // The face is taller than its line: the box holds the whole face.
    EXPECT_GE(txt.box().h, Fonts::height(txt.format.size));
    // This keeps the check above meaningful: a box made of line heights alone would be too short
    // for the face.
    EXPECT_GT(Fonts::height(txt.format.size), txt.format.size * txt.format.lineHeight);
}

using Lines = std::vector<std::string>;

Lines lineTexts(const TextField& t) {
    Lines out;
    for (auto& l : t.layout()) out.push_back(l.text);
    return out;
}

TEST_F(DisplayTest, AChineseCharacterNeverEndsAParagraphAlone) {
    TextField& txt = scene->text("txt");
    txt.format.wordWrap = true;
    // Six characters fit in the first case, which would leave 七 alone, so 六 moves down with it and
    // the lines hold five and two. Closing punctuation is no company: "七。" still draws 六 down.
    // Each paragraph ended by a line feed is treated by itself.
    struct Case {
        const char* text;
        int fits;  // characters a line holds
        Lines lines;
    } cases[] = {
        {"一二三四五六七", 6, {"一二三四五", "六七"}},
        {"一二三四五六七。", 6, {"一二三四五", "六七。"}},
        {"一二三四五六七\n甲乙丙丁戊己庚", 6, {"一二三四五", "六七", "甲乙丙丁戊", "己庚"}},
        {"一二三四五六", 6, {"一二三四五六"}},
        {"一二", 1, {"一", "二"}},                    // the line above has nothing to spare
        {"一二三四五 word 七", 8, {"一二三四五 word", "七"}},  // a word is not split off
    };
    for (auto& c : cases) {
        std::string full;
        for (int i = 0; i < c.fits; ++i) full += "一";
        // Measured in the loaded font, so `fits` holds whatever its widths are; the extra half
        // unit keeps a line of exactly that width from breaking early.
        txt.format.width = Fonts::measure(full, txt.format.size, false) + 0.5;
        txt.text = c.text;
        EXPECT_EQ(lineTexts(txt), c.lines) << c.text;
    }
}

// Lines break by the rules of their language: in Chinese no line ends with an opening
// bracket or quote and none starts with closing punctuation; English breaks only after a
// space or a hyphen. Each box is as wide as its `fits` text.
TEST_F(DisplayTest, LinesBreakByTheRulesOfTheirLanguage) {
    TextField& txt = scene->text("txt");
    txt.format.wordWrap = true;
    // In the first case five characters fit, which would end the line with "（", so the bracket
    // goes down to its text. With "）" sixth, 五 goes down too, so the mark does not start a line.
    // An opening quote may stay when text follows it on the line, as in "一二三“四".
    struct Case {
        const char* text;
        const char* fits;
        Lines lines;
    } cases[] = {
        {"一二三四（例如 3）", "一二三四五", {"一二三四", "（例如 3）"}},
        {"一二三四「五六」", "一二三四五", {"一二三四", "「五六」"}},
        {"一二三四“五六”", "一二三四五", {"一二三四", "“五六”"}},
        {"一二三“四五”六", "一二三四五", {"一二三“四", "五”六"}},
        {"一二三四五）六七", "一二三四五", {"一二三四", "五）六七"}},
        {"一二三四五」六七", "一二三四五", {"一二三四", "五」六七"}},
        {"一二三四五。六七", "一二三四五", {"一二三四", "五。六七"}},
        {"一二三四五，六七", "一二三四五", {"一二三四", "五，六七"}},
        {"一二三四五、六七", "一二三四五", {"一二三四", "五、六七"}},
        {"一二三四五！六七", "一二三四五", {"一二三四", "五！六七"}},
        {"一二三四五？六七", "一二三四五", {"一二三四", "五？六七"}},
        {"一二三四五……六七", "一二三四五", {"一二三四", "五……六七"}},
        {"一二三四 1、2、3", "一二三四五", {"一二三四", "1、2、3"}},
        {"well-known words", "well-kn", {"well-", "known", "words"}},
        {"and/or (maybe)", "and/o", {"and/or", "(maybe)"}},
        {"tap it again", "tap it ag", {"tap it", "again"}},
    };
    for (auto& c : cases) {
        // "and/o" is narrower than "and/or", yet the word is expected whole: a slash is no place
        // to break, so the line runs past its box.
        txt.format.width = Fonts::measure(c.fits, txt.format.size, false) + 0.5;
        txt.text = c.text;
        EXPECT_EQ(lineTexts(txt), c.lines) << c.text;
    }
}

TEST_F(DisplayTest, TextIsLaidOutAgainAfterEveryChangeThatMovesItsLines) {
    TextField& txt = scene->text("txt");
    txt.format.wordWrap = true;
    txt.format.width = 200;
    txt.text = "one two three four five six";
    Lines before = lineTexts(txt);
    // The text must wrap at first, or the wider box below would show no change.
    ASSERT_GE(before.size(), 2u);
    txt.format.width = 2000;
    EXPECT_EQ(lineTexts(txt), Lines{"one two three four five six"});
    // From 24 to 192: the text that fitted in 2000 on one line no longer does, though neither text
    // nor width changed.
    txt.format.size *= 8;
    EXPECT_GT(lineTexts(txt).size(), 1u);
    txt.text = "one";
    EXPECT_EQ(lineTexts(txt), Lines{"one"});
    double width = txt.box().w;
    // A width of 0 sets no box width, so the box shrinks to the word "one".
    txt.format.width = 0;
    EXPECT_LT(txt.box().w, width);
}

}  // namespace
}  // namespace fr
