#pragma once
// The title: the way to the level select and to the options.
#include "fr/Window.h"

namespace fr {

class cover_mc : public Window {
public:
    void setup() override;
};

}  // namespace fr
