#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

// At a phone's uneven exact-fit scale the cover's edges are antialiased; it still hides
// what lies beneath it.
TEST(CanvasCover, AnOpaqueSceneHidesTheOneBeneathAtAPhoneScale) {
    auto options = test::fixtureOptions();
    options.width = 2400;
    options.height = 1080;
    Runtime runtime(options);
    for (int i = 0; i < 2; ++i) runtime.stage().root().addChild(Classes::make("fixture_scene"));
    runtime.stage().settle();
    runtime.render(true);
    EXPECT_GT(runtime.canvas().skipped(), 0);
    EXPECT_EQ(runtime.canvas().drawn(), runtime.canvas().skipped());
    std::filesystem::remove_all(options.storeFolder);
}

}  // namespace
}  // namespace fr
