#pragma once
// The tutorial speech box: a speech of one or more lines, paged with its next button.
#include <functional>
#include <string>
#include <vector>

#include "fr/Clip.h"

namespace fr {

class char_mc_451 : public Clip {
public:
    std::vector<std::string> arrT;
    int currentT = 0;
    std::function<void()> f;

    void setup() override;
    // Starts a speech; a new one replaces the old, whose follow-up is dropped.
    void speak(std::vector<std::string> lines, std::function<void()> then);

private:
    void next();
    void takeInput(bool on);
};

}  // namespace fr
