// Text at every window shape: the title's and the tutorial's lines are the same lines at
// 4:3, 16:10, 16:9 and 20:9, and each line is drawn whole, where it is at the design size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GameFixture.h"
#include "fr/TextField.h"

namespace fr {
namespace {

struct Shape {
    int w, h;
};
const Shape kShapes[] = {{960, 540}, {960, 720}, {2560, 1600}, {1170, 540}, {2400, 1080}};

// One line's ink, left and right, in stage units.
struct Ink {
    std::string line;
    double left = 0, right = 0;
};

int distance(const Uint8* p, std::uint32_t rgb) {
    return std::abs(p[0] - int(rgb >> 16 & 255)) + std::abs(p[1] - int(rgb >> 8 & 255)) + std::abs(p[2] - int(rgb & 255));
}

// Each line's ink on the screen: pixels nearer the text's colour than the box's background.
std::vector<Ink> inkOf(const TextField& field, SDL_Surface* screen) {
    double sx = screen->w / Stage::kWidth, sy = screen->h / Stage::kHeight;
    Box box = field.globalMatrix().boundsOf(field.box());
    auto at = [&](int x, int y) { return static_cast<const Uint8*>(screen->pixels) + y * screen->pitch + x * 4; };
    const Uint8* bg = at(int((box.x + 1) * sx), int((box.y + 1) * sy));
    std::uint32_t bgRgb = std::uint32_t(bg[0]) << 16 | std::uint32_t(bg[1]) << 8 | bg[2];
    int contrast = distance(at(int((box.x + 1) * sx), int((box.y + 1) * sy)), field.format.color);
    std::vector<Ink> out;
    const auto& lines = field.layout();
    double size = field.format.size, lineH = size * field.format.lineHeight;
    // Scanned a little past the box on either side, so ink cut at its edge shows.
    int x0 = std::max(0, int((box.x - 3) * sx)), x1 = std::min(screen->w, int((box.x + box.w + 3) * sx));
    for (size_t i = 0; i < lines.size(); ++i) {
        int y0 = int((box.y + double(i) * lineH + 0.2 * size) * sy), y1 = int((box.y + double(i) * lineH + 1.2 * size) * sy);
        int left = -1, right = -1;
        for (int y = std::max(0, y0); y < std::min(screen->h, y1); ++y)
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = at(x, y);
                if (distance(p, field.format.color) * 2 >= contrast || distance(p, bgRgb) * 2 < contrast) continue;
                if (left < 0 || x < left) left = x;
                right = std::max(right, x + 1);
            }
        out.push_back({lines[i].text, left / sx, right / sx});
    }
    return out;
}

const TextField* findText(const Clip& clip, const std::function<bool(const TextField&)>& wanted) {
    for (size_t i = 0; i < clip.numChildren(); ++i) {
        auto& c = clip.childAt(i);
        if (!c.shown()) continue;
        if (auto* t = dynamic_cast<const TextField*>(&c); t && wanted(*t)) return t;
        if (auto* sub = dynamic_cast<const Clip*>(&c))
            if (auto* t = findText(*sub, wanted)) return t;
    }
    return nullptr;
}

// The inks of the title's texts and of the tutorial's first speech, at one window size.
std::vector<std::vector<Ink>> inksAt(Shape shape, Language language) {
    auto store = std::filesystem::temp_directory_path() / ("fr-shapes-" + std::to_string(std::random_device{}()));
    RuntimeOptions options = appRuntimeOptions(true, store);
    options.width = shape.w, options.height = shape.h;
    std::vector<std::vector<Ink>> inks;
    {
        Runtime runtime(options);
        startGame(runtime, GameOptions{language});
        auto capture = [&](const TextField* field) {
            EXPECT_NE(field, nullptr);
            if (!field) return;
            SDL_Surface* s = (runtime.render(true), runtime.canvas().read());
            inks.push_back(inkOf(*field, s));
            SDL_FreeSurface(s);
        };
        capture(findText(*main::inst, [](const TextField& t) { return t.format.bold && t.format.size >= 60; }));
        capture(findText(*main::inst, [](const TextField& t) { return t.format.size == 20; }));
        main::inst->showLevel(0);
        runtime.stage().advance(1100);
        capture(&main::inst->clip("level").clip("ui").clip("tutorial_mc").text("txt"));
        stopGame(runtime);
    }
    std::filesystem::remove_all(store);
    return inks;
}

TEST(TextShapes, LinesAreTheSameAndWholeAtEveryWindowShape) {
    for (Language language : {Language::English, Language::Chinese}) {
        auto reference = inksAt(kShapes[0], language);
        ASSERT_EQ(reference.size(), 3u);
        for (auto& field : reference)
            for (auto& ink : field) EXPECT_GT(ink.right - ink.left, 10) << "no ink for \"" << ink.line << "\"";
        for (const Shape& shape : kShapes) {
            auto inks = inksAt(shape, language);
            ASSERT_EQ(inks.size(), reference.size());
            for (size_t f = 0; f < inks.size(); ++f) {
                ASSERT_EQ(inks[f].size(), reference[f].size()) << shape.w << "x" << shape.h;
                for (size_t i = 0; i < inks[f].size(); ++i) {
                    const Ink &ink = inks[f][i], &ref = reference[f][i];
                    EXPECT_EQ(ink.line, ref.line) << shape.w << "x" << shape.h;
                    // Where a glyph ends depends a little on the scale; a cut or a
                    // squeezed line moves its ends by whole glyph sides.
                    double slack = 1.5 + 0.005 * (ref.right - ref.left);
                    EXPECT_NEAR(ink.left, ref.left, slack) << shape.w << "x" << shape.h << " \"" << ink.line << "\"";
                    EXPECT_NEAR(ink.right, ref.right, slack) << shape.w << "x" << shape.h << " \"" << ink.line << "\"";
                }
            }
        }
    }
}

}  // namespace
}  // namespace fr
