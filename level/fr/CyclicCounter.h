#pragma once
// Pieces that count round: a tap adds one to its piece, the highest value wraps to the
// lowest, the piece shows its value, and the set is tested after every tap. Once right the
// pieces lock, all at once, or each as it comes right. The counter is kept by the scene or
// puzzle clip that holds the pieces, so a piece that runs its setup again keeps its value.
#include <functional>
#include <string>
#include <vector>

#include "fr/Clip.h"

namespace fr {

class CyclicCounter {
public:
    // How a piece shows its value.
    using Look = std::function<void(Clip& piece, int value)>;
    // The value in decimal in the piece's text field.
    static Look asText(std::string field = "txt");
    // The frame of that number.
    static Look asFrame();
    // The piece's height: heights[value - first].
    static Look asHeight(std::vector<double> heights, int first);
    // The piece turned to value x degrees.
    static Look asTurn(double degrees);

    struct Options {
        int first = 0;  // the lowest value, where every piece starts
        int last = 9;   // the highest: one more goes back to `first`
        Look look{};
        // The values that solve it, piece by piece; empty when the holder tests it itself.
        std::vector<int> right{};
        bool eachLocks = false;  // a piece locks as it comes right, not all at once
        const char* sound = "click_puzzle_btn";
        // Taps on these turn the pieces of the same place, when the pieces do not take them.
        std::vector<std::string> tapAreas{};
        // Tap area k turns these pieces together, each by one; empty: each area its own piece.
        std::vector<std::vector<size_t>> moves{};
        std::function<void()> solved{};             // once all are right, after they lock
        std::function<void(size_t piece)> turned{}; // after every turn and its test
    };

    // Arms the named pieces of `holder` as buttons, each at `first`.
    void arm(Clip& holder, std::vector<std::string> pieces, Options options);

    int value(size_t piece) const { return values_.at(piece); }
    // Sets a piece without a sound or a test: a deal.
    void set(size_t piece, int value);
    // What a tap on the piece (or tap area) does.
    void turn(size_t piece);
    // Turns what a tap on the area turns, without a sound or a test: a deal.
    void move(size_t area);
    bool isRight() const;
    // The pieces stop reacting and lose their button look.
    void lock();
    bool locked() const { return locked_; }

private:
    Clip& piece(size_t k) const { return holder_->clip(pieces_[k]); }
    Clip& tapArea(size_t k) const;
    std::vector<size_t> moved(size_t area) const;
    void lock(size_t k);

    Clip* holder_ = nullptr;
    std::vector<std::string> pieces_;
    Options options_;
    std::vector<int> values_;
    bool locked_ = false;
};

}  // namespace fr
