#pragma once
// Clips of the art that make themselves buttons: a tap anywhere on them reaches them.
#include <functional>
#include <vector>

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
// The same, with what its tap does.
void makeButton(Clip& clip, std::function<void()> onTap);
// The holder's buttons by instance name, each with what its tap does.
struct ButtonTap {
    const char* name;
    std::function<void()> onTap;
};
void makeButtons(Clip& holder, std::vector<ButtonTap> buttons);

}  // namespace fr
