#pragma once
// The steps before the gate: sixteen stones under the dirt, each naming the next to press.
#include "fr/OrderInput.h"
#include "fr/Scene.h"

namespace fr::level14 {

class scene14_4 : public Scene {
public:
    void setup() override;

private:
    void pressed(int stone, OrderInput::Tap tap);
    void unmark();

    // Every stone leads on to its successor; 10 is no stone's successor, so only a chain
    // begun there takes in all but 7, which leads to itself.
    OrderInput stones = OrderInput::chain({.successor = {{1, 9},
                                                         {2, 14},
                                                         {3, 1},
                                                         {4, 2},
                                                         {5, 7},
                                                         {6, 8},
                                                         {7, 7},
                                                         {8, 16},
                                                         {9, 11},
                                                         {10, 6},
                                                         {11, 12},
                                                         {12, 4},
                                                         {13, 5},
                                                         {14, 13},
                                                         {15, 3},
                                                         {16, 15}},
                                           .complete = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                           .wrongStarts = true});
};

}  // namespace fr::level14
