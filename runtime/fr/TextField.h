#pragma once
// A text field drawn by the runtime with the game's font: Chinese and English.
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
    // The lines as laid out at the design size, and the box they fill.
    std::vector<Line> layout() const;
    Box box() const;

    bool hitsShape(Point stage, const Matrix& global, bool shape) const override;
    void collect(DrawList& out, const Matrix& global, double alpha) const override;
    Box bounds(const Matrix& global) const override;
};

}  // namespace fr
