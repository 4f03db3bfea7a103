#pragma once
// Clips of the art that make themselves buttons: a tap anywhere on them reaches them.
#include "fr/Clip.h"

namespace fr {

// A button with a highlight `hint_mc` that scenes show to point the player at it.
class hint_button_mc : public Clip {
public:
    void setup() override;
};

class plain_button_mc : public Clip {
public:
    void setup() override;
};

// Marks a clip as a button whose children take no pointer input.
void makeButton(Clip& clip);

}  // namespace fr
