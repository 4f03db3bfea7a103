#pragma once
// Pieces that change places: the player taps one to select it and another to swap the two.
// The board knows which piece lies in each place (both numbered from 1); it is solved when
// every piece lies in its own place. What a piece looks like is the owner's: the board
// tells it when a selection mark comes or goes and when two places swapped their pieces.
#include <functional>
#include <vector>

namespace fr {

class SwapBoard {
public:
    // Which pieces a selected piece swaps with: any other, or only the one in a place next
    // to its own (places in a row); a tap further away moves the selection there.
    enum class Reach { Any, Neighbours };
    enum class Tapped { Selected, Unselected, Swapped, Moved };
    struct Look {
        std::function<void(int place, bool on)> mark{}; // the piece in the place, marked or not
        std::function<void(int a, int b)> swapped{}; // the pieces of places a and b changed places
    };

    SwapBoard(int places, Look look, Reach reach = Reach::Any);

    // The pieces lying in places 1, 2, ...: a deal. No selection stays.
    void arrange(const std::vector<int>& pieces);
    // A tap on the piece lying in that place.
    Tapped tap(int place);

    int pieceAt(int place) const { return pieces_.at(size_t(place - 1)); }
    int placeOf(int piece) const;
    int selected() const { return selected_; }  // the selected place, -1 for none
    bool solved() const;
    int places() const { return int(pieces_.size()); }

private:
    void select(int place);
    void unselect();

    std::vector<int> pieces_;
    int selected_ = -1;
    Look look_;
    Reach reach_;
};

}  // namespace fr
