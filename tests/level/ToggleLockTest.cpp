// The toggle lock: right on its code's digits and no other, in any order of lighting.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fr/ToggleLock.h"

namespace fr {
namespace {

TEST(ToggleLock, IsRightOnItsDigitsAloneInAnyOrder) {
    ToggleLock lock("941");
    for (int digit : {9, 1}) EXPECT_TRUE(lock.toggle(digit));
    EXPECT_FALSE(lock.isRight()) << "one digit short";
    EXPECT_TRUE(lock.toggle(4));
    EXPECT_TRUE(lock.isRight());
    EXPECT_TRUE(lock.toggle(5));
    EXPECT_FALSE(lock.isRight()) << "one digit too many";
    EXPECT_FALSE(lock.toggle(5)) << "a second tap turns it off";
    EXPECT_TRUE(lock.isRight());
    lock.clear();
    for (int digit = 0; digit <= 9; ++digit) EXPECT_FALSE(lock.on(digit));
    EXPECT_FALSE(lock.isRight());
}

TEST(ToggleLock, RefusesACodeThatIsNotDigits) { EXPECT_THROW(ToggleLock("27a1"), std::invalid_argument); }

}  // namespace
}  // namespace fr
