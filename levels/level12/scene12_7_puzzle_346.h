#pragma once
// The coin lock: two coins that the four arrows move together along the path, one unit at
// a time; a coin the path's edge or the other coin stops stays behind. Both coins on the
// two holes, either on either, open it.
#include <array>
#include <string>

#include "coin_path.h"
#include "fr/CloseUp.h"

namespace fr::level12 {

class scene12_7_puzzle_346 : public CloseUp {
public:
    using Coins = std::array<LockPoint, 2>;
    enum class Way { Right, Left, Up, Down };

    void setup() override;
    Coins coins() const;
    // Where the coins go for an arrow, both decided from where they stand now.
    Coins moved(const Coins& from, Way way) const;
    // What a tap on the arrow does.
    void press(Way way);

private:
    bool onPath(LockPoint from, int dx, int dy) const;
    void place(const Coins& coins);
};

}  // namespace fr::level12
