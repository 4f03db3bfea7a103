#pragma once
// The options: the sound toggle, home, how to play, feedback and hints. It keeps no
// state: whether the sound is off is the root clip's music volume.
#include "fr/Window.h"

namespace fr {

class options_mc : public Window {
public:
    void setup() override;
    void toggleSound();
};

}  // namespace fr
