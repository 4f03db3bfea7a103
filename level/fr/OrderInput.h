#pragma once
// Taps on numbered pieces that must come in one order: a fixed sequence from its first
// piece, or a chain in which every piece names its successor. A wrong tap ends the try.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fr/Numbered.h"

namespace fr {

class Clip;

class OrderInput {
public:
    enum class Tap { Next, Wrong, Done };

    // The pieces in exactly this order, from the first. A wrong tap starts nothing: the
    // next try begins with the first piece again.
    static OrderInput sequence(std::vector<int> order);

    // A try starts on any piece; each later tap must be the successor of the one before.
    // The order is done once every piece of `complete` is in the try.
    struct Chain {
        std::map<int, int> successor;
        std::vector<int> complete;
        bool wrongStarts = false;  // a wrong tap begins the next try on its own piece
    };
    static OrderInput chain(Chain chain);

    // Once done, taps change nothing and say so.
    Tap tap(int piece);
    void reset() { entered_.clear(); }
    // The pieces of the current try, in the order tapped.
    const std::vector<int>& entered() const { return entered_; }
    bool has(int piece) const;
    bool done() const;

    // Arms the numbered pieces of the holder as buttons: a tap plays the sound, goes into
    // the order, and `then` hears the piece's number and what became of the try.
    void arm(Clip& holder, const Numbered& pieces, std::string sound, std::function<void(int piece, Tap)> then);

private:
    OrderInput() = default;
    bool accepts(int piece) const;

    std::vector<int> order_;  // a sequence; empty for a chain
    Chain chain_;
    std::vector<int> entered_;
};

}  // namespace fr
