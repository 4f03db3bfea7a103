#pragma once
// How to play: one page of the art, over the options.
#include "fr/Window.h"

namespace fr {

class how_to_play_mc : public Window {
public:
    void setup() override;
};

}  // namespace fr
