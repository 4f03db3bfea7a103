#pragma once
// The art checker: every fault of the art, with its file and line.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fr/Art.h"

namespace fr {

// Texts the code puts in a field, in both languages: the checker holds each to the
// field's box. The field is the art's ("message_mc/txt": a symbol and instance names),
// or one the code makes, whose format gives its box.
class ShownTexts {
public:
    struct Entry {
        std::string field{};
        std::function<std::vector<std::string>()> texts{};
        std::optional<TextStyle> format{};  // a field of the code's own
        // The source file that writes text i ("levels/level02/steps.cpp", from the source
        // root): a text that does not fit is named there, at the line that holds it.
        std::function<std::string(size_t i)> source{};
    };
    // Holds its entry in the list for as long as it lives.
    class Register {
    public:
        explicit Register(Entry e);
        ~Register();
        Register(const Register&) = delete;
        Register& operator=(const Register&) = delete;

    private:
        Entry entry_;
    };
    static const std::vector<const Entry*>& all();
};

// Reads the listed art files (asset paths) and holds them to the format and to the code:
// XML errors, repeated attributes, duplicate ids, unknown data-symbol or data-class, bad
// frame numbers, references outside the art, the instance names registered classes look
// up, every inventory icon against its slot, and every text (static, a field's first
// text, and the shown texts) against its box, measured with the game's font, which must
// be open.
std::vector<ArtFault> checkArt(const std::vector<std::string>& files);
// What a player must read and tap, part of checkArt: every text and every clue part (a
// named part marked data-clue) at a contrast of at least 4.5:1 against what is drawn
// beneath it, and every part a close-up's player taps (h, goto, gotoWin, q, _bt) clear of
// the inventory column and of the back button. Texts are laid out with the game's font,
// which must be open.
std::vector<ArtFault> checkLegibility(const ArtLibrary& art);
// The part of that which holds the art read so far to the registered classes: unknown
// data-class names and the instance names each class looks up. A class whose art may be
// in a file not read yet (its own, or a symbol it is named after: scene04_6_item3 after
// scene04_6) is left to the time that art is read.
std::vector<ArtFault> checkClasses(const ArtLibrary& art);

}  // namespace fr
