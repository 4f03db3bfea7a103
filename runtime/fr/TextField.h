#pragma once
// A text field drawn by the runtime with the game's font: Chinese and English. Its lines
// are laid out in stage units, so a box holds the same lines at every window shape.
#include <cstdint>
#include <string>
#include <vector>

#include "fr/Art.h"
#include "fr/DisplayObject.h"

namespace fr {

class TextField : public DisplayObject {
public:
    TextField() = default;
    TextField(std::string text, TextStyle format) : text(std::move(text)), format(format) {}

    std::string text;
    TextStyle format;

    struct Line {
        std::string text;
        double width;
    };
    // The lines and the box they fill, in stage units; laid out again only after the
    // text or its format changed.
    const std::vector<Line>& layout() const;
    Box box() const;
    // A number that changes whenever what the field draws changes.
    std::uint64_t look() const;
    // How the text runs out of its box (format.width by format.height, or one line when
    // no height is given); empty when it fits or has no box.
    std::string overflow() const;

    bool hitsShape(Point stage, const Matrix& global, bool shape) const override;
    void collect(DrawList& out, const Matrix& global, double alpha) const override;
    Box bounds(const Matrix& global) const override;

private:
    struct Laid {
        bool valid = false;
        std::string text;
        TextStyle format;
        std::vector<Line> lines;
        Box box;
        std::uint64_t look = 0;
    };
    const Laid& laid() const;
    mutable Laid laid_;
};

}  // namespace fr
