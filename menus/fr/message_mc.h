#pragma once
// A message of a few lines, one at a time; it closes after the last.
#include <string>
#include <vector>

#include "fr/Window.h"

namespace fr {

class message_mc : public Window {
public:
    std::vector<std::string> arrT;  // the lines, from the window's arguments
    int currentT = -1;              // the line shown

    void setup() override;
    void step();
};

}  // namespace fr
