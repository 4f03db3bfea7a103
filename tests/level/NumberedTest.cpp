// Numbered parts: their names, the loop over them, and a number the set lacks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fr/Numbered.h"

namespace fr {
namespace {

// Both bounds are inclusive, so {"goto", 9, 11} makes three parts and {"h", 4, 4} just one. Each
// row is read four ways, through names(), count(), numbers() and the loop, and all of them must
// agree.
TEST(Numbered, NamesEveryPartFromItsFirstNumberToItsLast) {
    struct Case {
        Numbered parts;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{"q", 1, 3}, {"q1", "q2", "q3"}},
        {{"b", 0, 2}, {"b0", "b1", "b2"}},
        {{"goto", 9, 11}, {"goto9", "goto10", "goto11"}},
        {{"h", 4, 4}, {"h4"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parts.names(), c.names);
        EXPECT_EQ(c.parts.count(), int(c.names.size()));
        EXPECT_EQ(int(c.parts.numbers().size()), c.parts.count());
        std::vector<std::string> looped;
        // The loop yields the part's own number, not an offset from zero: for {"b", 0, 2} it gives
        // 0, 1, 2, and c.parts[0] is "b0".
        for (int k : c.parts) looped.push_back(c.parts[k]);
        EXPECT_EQ(looped, c.names) << "the loop goes over the same numbers, in order";
    }
}

TEST(Numbered, ANumberOutsideTheSetNamesTheSet) {
    const Numbered cells{"q", 1, 9};
    // 0 and 10 lie one step outside either end of 1 to 9, and -1 is below zero.
    for (int k : {0, 10, -1}) {
        try {
            (void)cells[k];
            ADD_FAILURE() << "q" << k << " was named";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "no part q" + std::to_string(k) + ": the parts are q1 to q9");
        }
    }
}

}  // namespace
}  // namespace fr
