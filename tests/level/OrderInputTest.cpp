// The order input: fixed sequences and successor chains, what a wrong tap does to the try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr/OrderInput.h"

namespace fr {
namespace {

using Tap = OrderInput::Tap;

// A cycle of six in which any start is good, and a chain whose wrong taps start anew.
OrderInput cycle() {
    // Each pair is a piece and the one that must follow it: 3, 4, 2, 1, 5, 6 and back to 3.
    // Because the last pair closes the ring, six right taps from any start cover the whole of
    // complete.
    return OrderInput::chain(
        {.successor = {{3, 4}, {4, 2}, {2, 1}, {1, 5}, {5, 6}, {6, 3}}, .complete = {1, 2, 3, 4, 5, 6}});
}
OrderInput restarting() {
    // Piece 4 follows itself, so it can be tapped again and again, yet complete lists only 1, 2
    // and 3. With wrongStarts the wrong tap stays as the first piece of the next try: after 1, a
    // tap on 3 is wrong but entered, so 4 is right next.
    return OrderInput::chain({.successor = {{1, 2}, {2, 3}, {3, 4}, {4, 4}}, .complete = {1, 2, 3}, .wrongStarts = true});
}

struct Case {
    const char* what;
    // A plain function pointer, which lambdas without captures convert to, so each row builds a
    // fresh input and no try leaks into another row.
    OrderInput (*make)();
    std::vector<int> taps;
    std::string outcomes;  // one letter a tap: N next, W wrong, D done
    // What is left in the try after the last tap: empty if that tap was wrong in a fixed sequence.
    std::vector<int> entered;
};

// Read taps and letters side by side. For the sequence 1, 1, 4, 2 the taps 1, 1, 1, 1, 4 give
// NNWNW: the third 1 stands where 4 is due and empties the try, the fourth begins a new one, and 4
// is then wrong because the second 1 is due.
const Case kCases[] = {
    {"a sequence entered whole", [] { return OrderInput::sequence({1, 1, 4, 2}); }, {1, 1, 4, 2}, "NNND", {1, 1, 4, 2}},
    {"a wrong tap is not the first of the next try", [] { return OrderInput::sequence({1, 1, 4, 2}); },
     {1, 1, 1, 1, 4}, "NNWNW", {}},
    {"after a wrong tap the sequence is entered from its start", [] { return OrderInput::sequence({1, 1, 4, 2}); },
     {1, 4, 1, 1, 4, 2}, "NWNNND", {1, 1, 4, 2}},
    {"taps after the sequence is done change nothing", [] { return OrderInput::sequence({2, 1}); }, {2, 1, 3, 2},
     "NDDD", {2, 1}},
    {"a cycle may start on any piece", cycle, {1, 5, 6, 3, 4, 2}, "NNNNND", {1, 5, 6, 3, 4, 2}},
    {"a lit piece again breaks the cycle", cycle, {3, 4, 3, 2}, "NNWN", {2}},
    {"a wrong tap in a restarting chain begins the next try", restarting, {1, 3, 4, 2, 3}, "NWNWN", {2, 3}},
    {"a piece that is its own successor need not be part of the whole", restarting, {4, 4, 1, 2, 3}, "NNWND",
     {1, 2, 3}},
    {"a chain started past the head never completes", restarting, {2, 3, 4, 4}, "NNNN", {2, 3, 4, 4}},
};

char letter(Tap t) { return t == Tap::Next ? 'N' : t == Tap::Wrong ? 'W' : 'D'; }

TEST(OrderInput, TapsGoIntoTheTryOrEndIt) {
    for (const Case& c : kCases) {
        OrderInput input = c.make();
        std::string outcomes;
        for (int piece : c.taps) outcomes += letter(input.tap(piece));
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
        EXPECT_EQ(input.entered(), c.entered) << c.what;
        // The last letter alone tells whether the order is done, so a row needs at least one tap.
        EXPECT_EQ(input.done(), c.outcomes.back() == 'D') << c.what;
    }
}

TEST(OrderInput, ResetEmptiesTheTryAndADoneOrderStartsAgain) {
    OrderInput input = cycle();
    // Starts at 6 and follows the ring round to 5, so the sixth tap completes it.
    for (int piece : {6, 3, 4, 2, 1, 5}) input.tap(piece);
    ASSERT_TRUE(input.done());
    EXPECT_TRUE(input.has(4));
    input.reset();
    EXPECT_FALSE(input.done());
    EXPECT_FALSE(input.has(4));
    // 2 is neither the successor of the last piece 5 nor a piece still unlit before the reset, so
    // Next here shows that the old try is gone.
    EXPECT_EQ(input.tap(2), Tap::Next);
    EXPECT_EQ(input.entered(), std::vector<int>{2});
}

}  // namespace
}  // namespace fr
