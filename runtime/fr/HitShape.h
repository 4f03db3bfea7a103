#pragma once
// The drawn area of a graphic read from its shapes: fills and strokes as outlines. It
// answers a tap on a graphic whose hit mask is not made yet, so a tap never waits.
#include <string>
#include <vector>

#include "fr/Geometry.h"

namespace fr {

class HitShape {
public:
    // From a graphic's SVG fragment, in its clip's coordinates.
    explicit HitShape(const std::string& fragment);
    bool contains(Point p) const;

private:
    struct Outline {
        std::vector<std::vector<Point>> rings;
        std::vector<bool> closed;  // each ring's outline is closed when stroked
        Box box;                   // with the stroke
        bool filled = true;
        bool evenOdd = false;
        double halfStroke = 0;  // 0: not stroked
    };
    bool inside(const Outline& o, Point p) const;
    std::vector<Outline> outlines_;
};

}  // namespace fr
