/*
 * Holds a row of numbered pieces and swaps two of them with two taps: the first selects a place,
 * and the second swaps, cancels or moves the selection. Places and pieces both count from 1, and
 * the board is solved when piece k lies on place k throughout. The callbacks in look_ carry
 * selection and swaps to the display and may be left empty.
 */
#include "fr/SwapBoard.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace fr {

SwapBoard::SwapBoard(int places, Look look, Reach reach) : pieces_(size_t(places)), look_(std::move(look)), reach_(reach) {
    std::iota(pieces_.begin(), pieces_.end(), 1);
}

void SwapBoard::arrange(const std::vector<int>& pieces) {
    std::vector<int> sorted = pieces;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(pieces_.size());
    std::iota(all.begin(), all.end(), 1);
    // Sorting exposes gaps and repeats: {2, 1, 3} passes, {2, 2, 3} throws before the board has
    // changed.
    if (sorted != all) throw std::invalid_argument("a deal must lay each of the " + std::to_string(all.size()) + " pieces once");
    unselect();
    pieces_ = pieces;
}

SwapBoard::Tapped SwapBoard::tap(int place) {
    if (place < 1 || place > places()) throw std::out_of_range("no place " + std::to_string(place) + " on the board");
    if (selected_ < 0) {
        select(place);
        return Tapped::Selected;
    }
    if (place == selected_) {
        unselect();
        return Tapped::Unselected;
    }
    // With place 1 selected, a tap on 4 only moves the selection there, while a tap on 2 goes on
    // to the swap.
    if (reach_ == Reach::Neighbours && std::abs(place - selected_) != 1) {
        unselect();
        select(place);
        return Tapped::Moved;
    }
    // Saved first, because unselect() resets selected_ to -1.
    int from = selected_;
    unselect();
    std::swap(pieces_[size_t(from - 1)], pieces_[size_t(place - 1)]);
    if (look_.swapped) look_.swapped(from, place);
    return Tapped::Swapped;
}

int SwapBoard::placeOf(int piece) const {
    auto it = std::find(pieces_.begin(), pieces_.end(), piece);
    if (it == pieces_.end()) throw std::out_of_range("no piece " + std::to_string(piece) + " on the board");
    return int(it - pieces_.begin()) + 1;
}

bool SwapBoard::solved() const {
    for (size_t k = 0; k < pieces_.size(); ++k)
        if (pieces_[k] != int(k) + 1) return false;
    return true;
}

void SwapBoard::select(int place) {
    selected_ = place;
    if (look_.mark) look_.mark(place, true);
}

void SwapBoard::unselect() {
    if (selected_ < 0) return;
    int was = selected_;
    // Cleared before the callback, so a mark handler that asks the board finds nothing selected.
    selected_ = -1;
    if (look_.mark) look_.mark(was, false);
}

}  // namespace fr
