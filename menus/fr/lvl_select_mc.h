#pragma once
// The level select: three level tiles at a time, scrolled one level per arrow tap.
#include <array>

#include "fr/Rules.h"
#include "fr/Window.h"

namespace fr {

class lvl_select_mc : public Window {
public:
    static constexpr int tiles = 3;
    // The highest first tile: the last three levels.
    static constexpr int lastFirst = kLevelCount - tiles;

    int current3 = 0;  // the level index on the leftmost tile

    void setup() override;
    void showAsItOpens() override;
    void setAll();
    void pressScroll(int step);

private:
    // What a tile showed at the latest redraw.
    struct Tile {
        int saveGame = 0;
        int no = 0;
    };
    Clip& tile(int i) const;
    std::array<Tile, tiles> shown_{};
};

}  // namespace fr
