#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Clip.h"
#include "fr/TextField.h"

namespace fr {
namespace {

// A text inside a scaled group is rastered at the size it is shown: on a phone's display
// its pixels are those of the same text drawn at that size directly, not the raster of its
// own font size scaled (stair-stepped when scaled down, blocky when scaled up).
TEST(CanvasText, TextInAScaledGroupIsRasteredAtTheSizeItIsShown) {
    test::FixtureRuntime phone([](RuntimeOptions& o) { o.width = 2400, o.height = 1080; });
    Runtime& runtime = *phone.runtime;
    struct Case {
        double scale, size;
    };
    for (Case c : {Case{0.5, 48}, Case{2.6, 17}, Case{3, 12}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        Clip& root = runtime.stage().root();
        TextStyle style{.size = c.size, .color = 0xffffff, .bold = true, .width = 160 / c.scale};
        // Both start on whole pixels: 2.5 pixels a unit across, 2 down.
        Clip& group = root.addChild(std::make_unique<Clip>());
        group.x = 40, group.y = 100, group.scaleX = group.scaleY = c.scale;
        group.addChild(std::make_unique<TextField>("Wheel 638 轮子", style));
        style.size = c.size * c.scale, style.width = 160;
        auto& direct = root.addChild(std::make_unique<TextField>("Wheel 638 轮子", style));
        direct.x = 440, direct.y = 100;
        runtime.stage().settle();
        runtime.render(true);
        SDL_Surface* s = runtime.canvas().read();
        ASSERT_NE(s, nullptr);
        int inked = 0, apart = 0;
        for (int y = 190; y < 320; ++y)
            for (int x = 90; x < 520; ++x) {
                auto* a = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                const Uint8* b = a + 1000 * 4;
                inked += a[0] > 128;
                for (int ch = 0; ch < 3; ++ch) apart += std::abs(int(a[ch]) - int(b[ch])) > 24;
            }
        SDL_FreeSurface(s);
        EXPECT_GT(inked, 2000) << "the text is drawn";
        EXPECT_LT(apart, inked / 100) << "the scaled text differs from the text drawn at its size";
        root.removeChild(group);
        root.removeChild(direct);
        runtime.stage().settle();
    }
}

}  // namespace
}  // namespace fr
