/*
 * Steps a row of pieces through the values first to last and back to first, one step per tap. The
 * arm method stores the pieces and options, sets the values to first and wires the tap areas to
 * turn, which moves the values, draws them through the look and then locks what is right. It must
 * run before set, since the holder pointer and the options come from it.
 */
#include "fr/CyclicCounter.h"

#include "fr/Buttons.h"
#include "fr/GameRoot.h"
#include "fr/TextField.h"

namespace fr {

CyclicCounter::Look CyclicCounter::asText(std::string field) {
    return [field = std::move(field)](Clip& piece, int value) { piece.text(field).text = std::to_string(value); };
}

CyclicCounter::Look CyclicCounter::asFrame() {
    return [](Clip& piece, int value) { piece.gotoAndStop(value); };
}

// The table starts at first: with heights 10, 20, 30 and first 1, value 2 reads index 1 and gives
// y 20. A value outside the table makes at throw.
CyclicCounter::Look CyclicCounter::asHeight(std::vector<double> heights, int first) {
    return [heights = std::move(heights), first](Clip& piece, int value) { piece.y = heights.at(size_t(value - first)); };
}

CyclicCounter::Look CyclicCounter::asTurn(double degrees) {
    return [degrees](Clip& piece, int value) { piece.rotation = value * degrees; };
}

void CyclicCounter::arm(Clip& holder, std::vector<std::string> pieces, Options options) {
    if (!options.right.empty() && options.right.size() != pieces.size())
        throw ArtError(holder.describe() + ": a counter needs one right value per piece");
    if (!options.tapAreas.empty() && options.tapAreas.size() != pieces.size())
        throw ArtError(holder.describe() + ": a counter needs one tap area per piece");
    if (!options.moves.empty() && options.moves.size() != pieces.size())
        throw ArtError(holder.describe() + ": a counter needs the pieces each tap area turns");
    // The tap handlers keep this, and piece lookups go through the holder's address, so both must
    // stay in place while the buttons can be tapped.
    holder_ = &holder;
    pieces_ = std::move(pieces);
    options_ = std::move(options);
    values_.assign(pieces_.size(), options_.first);
    locked_ = false;
    for (size_t k = 0; k < pieces_.size(); ++k) {
        makeButton(tapArea(k), [this, k] { turn(k); });
        options_.look(piece(k), options_.first);
    }
}

Clip& CyclicCounter::tapArea(size_t k) const {
    return options_.tapAreas.empty() ? piece(k) : holder_->clip(options_.tapAreas[k]);
}

void CyclicCounter::set(size_t k, int value) {
    values_.at(k) = value;
    options_.look(piece(k), value);
}

// Without a moves table a tap area turns just the piece of its own index.
std::vector<size_t> CyclicCounter::moved(size_t area) const {
    return options_.moves.empty() ? std::vector<size_t>{area} : options_.moves.at(area);
}

// With first 1 and last 4, a 3 becomes 4 and a 4 wraps to 1.
void CyclicCounter::move(size_t area) {
    for (size_t k : moved(area)) set(k, values_.at(k) == options_.last ? options_.first : values_[k] + 1);
}

void CyclicCounter::turn(size_t k) {
    GameRoot::get().playSound(options_.sound);
    move(k);
    if (options_.eachLocks)
        for (size_t p : moved(k))
            if (values_[p] == options_.right.at(p)) lock(p);
    // locked_ keeps solved from being called again by a later turn.
    if (!locked_ && !options_.right.empty() && isRight()) {
        lock();
        if (options_.solved) options_.solved();
    }
    if (options_.turned) options_.turned(k);
}

bool CyclicCounter::isRight() const { return values_ == options_.right; }

void CyclicCounter::lock() {
    locked_ = true;
    for (size_t k = 0; k < pieces_.size(); ++k) lock(k);
}

// A locked piece loses its button look with its taps.
void CyclicCounter::lock(size_t k) { tapArea(k).lockTaps(); }

}  // namespace fr
