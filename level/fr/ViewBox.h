#pragma once
// The seen-hints window: pages through the steps revealed in this level, as they were
// when it opened.
#include <string>
#include <vector>

#include "fr/HintWindow.h"

namespace fr {

class ViewBox : public HintWindow {
public:
    struct Seen {
        std::string text;
        int number;  // the step number, from 1
    };
    std::vector<Seen> seen;
    int pages = 0;
    int page = 0;  // from 1

    void setup() override;
    void showPage(int p);

private:
    void turn(int by);
};

}  // namespace fr
