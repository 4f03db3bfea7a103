#include <gtest/gtest.h>

#include "FixtureRuntime.h"

namespace fr {
namespace {

// A phone's window fills the screen; the desktop's is a window of its own size.
TEST(PhoneWindow, APhonesWindowFillsTheScreen) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        test::FixtureRuntime rt([&](RuntimeOptions& o) {
            o.headless = false;  // a real window, on the tests' dummy video driver
            o.fullScreen = phone;
        });
        ASSERT_NE(rt.runtime->window(), nullptr);
        const Uint32 flags = SDL_GetWindowFlags(rt.runtime->window());
        EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, phone);
        EXPECT_EQ((flags & SDL_WINDOW_RESIZABLE) != 0, !phone);
    }
}

}  // namespace
}  // namespace fr
