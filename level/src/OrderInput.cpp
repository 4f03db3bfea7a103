/*
 * Judges taps on numbered pieces against a fixed sequence or a chain of successors. The tap method
 * adds an accepted piece to entered_ and clears the list on a wrong one, and arm wires the pieces
 * to it. A non-empty order_ decides which of the two rules applies.
 */
#include "fr/OrderInput.h"

#include <algorithm>

#include "fr/Buttons.h"
#include "fr/Clip.h"
#include "fr/GameRoot.h"

namespace fr {

OrderInput OrderInput::sequence(std::vector<int> order) {
    OrderInput input;
    input.order_ = std::move(order);
    return input;
}

OrderInput OrderInput::chain(Chain chain) {
    OrderInput input;
    input.chain_ = std::move(chain);
    return input;
}

bool OrderInput::has(int piece) const { return std::find(entered_.begin(), entered_.end(), piece) != entered_.end(); }

bool OrderInput::done() const {
    if (!order_.empty()) return entered_.size() == order_.size();
    return !chain_.complete.empty() &&
           std::all_of(chain_.complete.begin(), chain_.complete.end(), [this](int p) { return has(p); });
}

// Call only while not done: a full sequence would be indexed past its end.
bool OrderInput::accepts(int piece) const {
    if (!order_.empty()) return order_[entered_.size()] == piece;
    if (entered_.empty()) return true;
    auto next = chain_.successor.find(entered_.back());
    return next != chain_.successor.end() && next->second == piece;
}

OrderInput::Tap OrderInput::tap(int piece) {
    if (done()) return Tap::Done;
    if (!accepts(piece)) {
        entered_.clear();
        // With wrongStarts, a wrong tap on 4 in a chain leaves 4 as the new start.
        if (order_.empty() && chain_.wrongStarts) entered_.push_back(piece);
        return Tap::Wrong;
    }
    entered_.push_back(piece);
    return done() ? Tap::Done : Tap::Next;
}

void OrderInput::arm(Clip& holder, const Numbered& pieces, std::string sound, std::function<void(int, Tap)> then) {
    for (int k : pieces) {
        makeButton(holder.clip(pieces[k]), [this, k, sound, then] {
            GameRoot::get().playSound(sound);
            then(k, tap(k));
        });
    }
}

}  // namespace fr
