#pragma once
// The options: the sound toggle, home, how to play, feedback and hints, whether a held
// press shows what can be tapped, and the language. It keeps no state: whether the sound
// is off is the root clip's music volume, the rest the controller's.
#include "fr/Window.h"

namespace fr {

class options_mc : public Window {
public:
    void setup() override;
    void toggleSound();
    void toggleTappable();
};

}  // namespace fr
