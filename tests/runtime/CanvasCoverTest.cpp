#include <gtest/gtest.h>

#include "FixtureRuntime.h"
#include "fr/Classes.h"

namespace fr {
namespace {

// At a phone's uneven exact-fit scale the cover's edges are antialiased; it still hides
// what lies beneath it.
TEST(CanvasCover, AnOpaqueSceneHidesTheOneBeneathAtAPhoneScale) {
    test::FixtureRuntime phone([](RuntimeOptions& o) { o.width = 2400, o.height = 1080; });
    for (int i = 0; i < 2; ++i) phone.stage().root().addChild(Classes::make("fixture_scene"));
    phone.stage().settle();
    phone.runtime->render(true);
    EXPECT_GT(phone.runtime->canvas().skipped(), 0);
    EXPECT_EQ(phone.runtime->canvas().drawn(), phone.runtime->canvas().skipped());
}

}  // namespace
}  // namespace fr
