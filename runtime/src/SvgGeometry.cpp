/*
 * Works out the room that SVG shapes take. shapeBounds() walks a node and its groups, multiplying
 * transforms and handing the stroke width down, and unites the padded boxes that ownBox() finds
 * for single shapes. Attribute numbers fall back to a default where they can, while path data is
 * read strictly to its end. A bad shape adds a fault to the caller's list and the walk goes on, so
 * one call can report several.
 */
#include "fr/SvgGeometry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace fr::svg {
namespace {

// The numbers of a list; nullopt when one of them is not finite ("-inf", "1e999").
std::optional<std::vector<double>> numbers(const char* s) {
    std::vector<double> out;
    while (*s) {
        if (std::isdigit(static_cast<unsigned char>(*s)) || *s == '-' || *s == '+' || *s == '.') {
            char* end = nullptr;
            double v = std::strtod(s, &end);
            // A lone sign or dot is no number; stepping over it keeps the loop from standing
            // still. Other characters are only separators, so "10,-5" gives 10 and -5.
            if (end == s) {
                ++s;
                continue;
            }
            if (!std::isfinite(v)) return std::nullopt;
            out.push_back(v);
            s = end;
        } else {
            ++s;
        }
    }
    return out;
}

// A box that grows around points. `any` keeps the first point from being joined to the origin, and
// without points box() stays empty whatever the padding.
struct Extent {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    void add(Point p) {
        if (!any) {
            l = r = p.x, t = b = p.y, any = true;
        } else {
            l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
        }
    }
    Box box(double pad) const {
        if (!any) return {};
        return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
    }
};

// The points that bound a path: end and control points; arcs add their radii. Reads the
// whole of `d` as a path must be written; `fault` says where it is not.
Box pathBox(const std::string& d, std::string& fault) {
    Extent e;
    // cx, cy is the current point and sx, sy the start of the subpath, where Z returns to. arcPad
    // is the largest margin an arc has asked for; it widens the whole box at the end.
    double cx = 0, cy = 0, sx = 0, sy = 0, arcPad = 0;
    char cmd = 0;
    bool moved = false;
    const char* s = d.c_str();
    auto skip = [&] {
        while (*s && (std::isspace(static_cast<unsigned char>(*s)) || *s == ',')) ++s;
    };
    auto next = [&](double& v) {
        skip();
        char* end = nullptr;
        v = std::strtod(s, &end);
        // strtod also takes words such as "inf" and "nan", so a value that begins with a letter is
        // refused, as is one that overflows.
        if (end == s || std::isalpha(static_cast<unsigned char>(*s)) || !std::isfinite(v)) return false;
        s = end;
        return true;
    };
    // An arc's flags are single digits that may touch what follows. In "a5 5 0 0110 20" the flags
    // are 0 and 1 and the point is 10, 20; strtod would read 0110 as one number.
    auto flag = [&](double& v) {
        skip();
        if (*s == '0' || *s == '1') {
            v = *s - '0';
            ++s;
            return true;
        }
        return false;
    };
    auto bad = [&](const std::string& why) {
        // The place is where reading stopped, counted from 1. The points read so far still give a
        // box.
        fault = "bad path data at character " + std::to_string(s - d.c_str() + 1) + ": " + why;
        return e.box(arcPad);
    };
    while (true) {
        skip();
        if (!*s) break;
        const bool letter = std::isalpha(static_cast<unsigned char>(*s));
        if (letter) cmd = *s++;
        else if (std::toupper(static_cast<unsigned char>(cmd)) == 'Z') return bad("Z takes no numbers");
        if (!moved && cmd != 'M' && cmd != 'm') return bad("a path starts with M");
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        double v[7];
        auto point = [&](double x, double y) { e.add({ox + x, oy + y}); };
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!next(v[i])) return false;
            return true;
        };
        const char upper = char(std::toupper(static_cast<unsigned char>(cmd)));
        switch (upper) {
            case 'M':
            case 'L':
            case 'T':
                if (!read(2)) return bad(std::string(1, cmd) + " needs two numbers");
                cx = ox + v[0], cy = oy + v[1];
                e.add({cx, cy});
                if (upper == 'M') {
                    moved = true;
                    sx = cx, sy = cy;
                    // Further pairs after a move are lines, relative if the move was: "m1 1 2 0"
                    // moves to 1, 1 and draws to 3, 1.
                    cmd = rel ? 'l' : 'L';
                }
                break;
            case 'H':
            case 'V':
                if (!read(1)) return bad(std::string(1, cmd) + " needs a number");
                if (upper == 'H') cx = ox + v[0];
                else cy = oy + v[0];
                e.add({cx, cy});
                break;
            case 'C':
                if (!read(6)) return bad(std::string(1, cmd) + " needs six numbers");
                // A cubic curve stays within the hull of its start, control and end points, so
                // adding these bounds it without solving for its extremes.
                point(v[0], v[1]), point(v[2], v[3]), point(v[4], v[5]);
                cx = ox + v[4], cy = oy + v[5];
                break;
            case 'S':
            case 'Q':
                if (!read(4)) return bad(std::string(1, cmd) + " needs four numbers");
                point(v[0], v[1]), point(v[2], v[3]);
                cx = ox + v[2], cy = oy + v[3];
                break;
            case 'A':
                if (!next(v[0]) || !next(v[1]) || !next(v[2]) || !flag(v[3]) || !flag(v[4]) || !next(v[5]) ||
                    !next(v[6]))
                    return bad(std::string(1, cmd) + " needs radii, a turn, two flags and a point");
                // An arc can bulge past its end points, so twice its larger radius is kept as a
                // margin: radii 10 and 4 ask for 20.
                arcPad = std::max(arcPad, std::max(std::abs(v[0]), std::abs(v[1])) * 2);
                cx = ox + v[5], cy = oy + v[6];
                e.add({cx, cy});
                break;
            case 'Z':
                cx = sx, cy = sy;
                break;
            default:
                // Steps back over the letter so that the fault names its place and not the one
                // after it.
                --s;
                return bad(std::string("unknown command \"") + cmd + "\"");
        }
    }
    return e.box(arcPad);
}

Box ownBox(const pugi::xml_node& n, std::string& fault) {
    std::string tag = n.name();
    // The rasteriser takes these as they stand: an infinite one must not reach it.
    for (const char* a : {"x", "y", "width", "height", "r", "cx", "cy", "rx", "ry", "x1", "y1", "x2", "y2"}) {
        if (auto at = n.attribute(a); at && !std::isfinite(std::strtod(at.value(), nullptr))) {
            fault = std::string(a) + " is not a finite number";
            return {};
        }
    }
    if (tag == "rect") return {number(n, "x"), number(n, "y"), number(n, "width"), number(n, "height")};
    if (tag == "circle") {
        double r = number(n, "r");
        return {number(n, "cx") - r, number(n, "cy") - r, 2 * r, 2 * r};
    }
    if (tag == "ellipse") {
        double rx = number(n, "rx"), ry = number(n, "ry");
        return {number(n, "cx") - rx, number(n, "cy") - ry, 2 * rx, 2 * ry};
    }
    Extent e;
    if (tag == "line") {
        e.add({number(n, "x1"), number(n, "y1")});
        e.add({number(n, "x2"), number(n, "y2")});
        // Half a unit of padding gives a level or upright line some thickness.
        return e.box(0.5);
    }
    if (tag == "polyline" || tag == "polygon") {
        auto v = numbers(n.attribute("points").value());
        if (!v) {
            fault = "a point of the list is not a finite number";
            return {};
        }
        // Points are taken in pairs; an odd number left at the end is dropped.
        for (size_t i = 0; i + 1 < v->size(); i += 2) e.add({(*v)[i], (*v)[i + 1]});
        return e.box(0.5);
    }
    if (tag == "path") return pathBox(n.attribute("d").value(), fault);
    // Other elements take no room and are no fault.
    return {};
}

}  // namespace

// The list is multiplied from left to right, so its last entry acts on a point first:
// "translate(10) scale(2)" takes x = 3 to 16. One unknown name or wrong count of numbers refuses
// the whole text.
std::optional<Matrix> parseTransform(const std::string& text) {
    Matrix m;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ',')) ++pos;
        if (pos >= text.size()) break;
        size_t open = text.find('(', pos), close = text.find(')', pos);
        if (open == std::string::npos || close == std::string::npos || close < open) return std::nullopt;
        std::string name = text.substr(pos, open - pos);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        auto parsed = numbers(text.substr(open + 1, close - open - 1).c_str());
        if (!parsed) return std::nullopt;
        const std::vector<double>& v = *parsed;
        Matrix t;
        if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
            t = Matrix::translate(v[0], v.size() > 1 ? v[1] : 0);
        } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
            // A single factor scales both axes, whereas a translate with one number leaves y
            // alone.
            t = Matrix::scale(v[0], v.size() > 1 ? v[1] : v[0]);
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            t = Matrix::rotate(v[0]);
            // Turning about a point: its centre is moved to the origin, turned there and moved
            // back.
            if (v.size() == 3) t = Matrix::translate(v[1], v[2]) * t * Matrix::translate(-v[1], -v[2]);
        } else if (name == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else {
            return std::nullopt;
        }
        m = m * t;
        pos = close + 1;
    }
    return m;
}

std::optional<std::uint32_t> parseColour(const std::string& text) {
    static const std::map<std::string, std::uint32_t> names = {
        {"black", 0x000000}, {"white", 0xffffff}, {"red", 0xff0000}, {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"gray", 0x808080}, {"grey", 0x808080}};
    if (auto it = names.find(text); it != names.end()) return it->second;
    if (text.size() == 4 && text[0] == '#') {
        std::uint32_t v = std::strtoul(text.c_str() + 1, nullptr, 16);
        std::uint32_t r = (v >> 8) & 0xf, g = (v >> 4) & 0xf, b = v & 0xf;
        // Times 17 writes a hex digit twice: f is 15 * 17 = 255, and #f80 becomes ff8800.
        return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    if (text.size() == 7 && text[0] == '#') {
        char* end = nullptr;
        std::uint32_t v = std::strtoul(text.c_str() + 1, &end, 16);
        // A character that is not hex stops strtoul before the end, so "#12345g" is no colour.
        if (*end == 0) return v;
    }
    return std::nullopt;
}

double number(const pugi::xml_node& node, const char* attribute, double fallback) {
    auto a = node.attribute(attribute);
    if (!a) return fallback;
    // Trailing text is ignored, so "10px" is 10, and text that starts with no number gives 0
    // rather than the fallback.
    const double v = std::strtod(a.value(), nullptr);
    return std::isfinite(v) ? v : fallback;
}

// A declaration in the style attribute wins over the attribute of the same name, as in CSS.
std::string property(const pugi::xml_node& node, const char* name) {
    std::string style = node.attribute("style").value();
    std::string key = std::string(name) + ":";
    size_t at = style.find(key);
    // A match must start the text or follow a semicolon or a space, so that a longer name is
    // passed over: looking for "width" in "stroke-width:2; width:5" finds 5.
    while (at != std::string::npos && at > 0 && style[at - 1] != ';' && !std::isspace(static_cast<unsigned char>(style[at - 1])))
        at = style.find(key, at + 1);
    if (at != std::string::npos) {
        size_t end = style.find(';', at);
        std::string v = style.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
        size_t b = v.find_first_not_of(" \t"), e = v.find_last_not_of(" \t");
        return b == std::string::npos ? "" : v.substr(b, e - b + 1);
    }
    return node.attribute(name).value();
}

// The stroke width that a node draws with and hands to its children. A colour alone gives 1 only
// where nothing is inherited: with 3 inherited it stays 3. "none" is tested last, so it beats a
// width on the same node.
double strokeWithin(const pugi::xml_node& node, double inherited) {
    double stroke = inherited;
    std::string strokeColour = property(node, "stroke");
    std::string strokeWidth = property(node, "stroke-width");
    if (!strokeWidth.empty()) stroke = std::strtod(strokeWidth.c_str(), nullptr);
    else if (!strokeColour.empty() && strokeColour != "none" && stroke == 0) stroke = 1;
    if (strokeColour == "none" || !std::isfinite(stroke)) stroke = 0;
    return stroke;
}

Box shapeBounds(const pugi::xml_node& node, const Matrix& outer, double inheritedStroke,
                std::vector<ShapeFault>& faults) {
    Matrix m = outer;
    if (auto t = node.attribute("transform")) {
        // The node's own transform goes on the right, so it acts before those of the groups around
        // it.
        if (auto parsed = parseTransform(t.value())) m = m * *parsed;
    }
    const double stroke = strokeWithin(node, inheritedStroke);
    if (std::string(node.name()) == "g") {
        Box all;
        for (auto child : node.children()) {
            if (child.type() == pugi::node_element) all = all.unite(shapeBounds(child, m, stroke, faults));
        }
        return all;
    }
    std::string fault;
    Box own = ownBox(node, fault);
    if (!fault.empty()) faults.push_back({node, fault});
    // Only a box with neither width nor height is dropped. The path "M0 0H10" has height 0, yet
    // its stroke can be seen.
    if (own.w <= 0 && own.h <= 0) return {};
    // Half the stroke lies outside the outline, and one unit more is kept as a margin: a stroke of
    // 4 pads by 3, so a width of 10 becomes 16. This comes before the transform, so the padding
    // scales with the shape.
    double pad = stroke / 2 + 1;
    own = {own.x - pad, own.y - pad, own.w + 2 * pad, own.h + 2 * pad};
    Box placed = m.boundsOf(own);
    // Finite numbers can still overflow when multiplied, as 1e300 scaled by 1e10 does. Such a box
    // is left out, since it would swallow its group's union.
    if (std::isfinite(placed.x) && std::isfinite(placed.y) && std::isfinite(placed.w) && std::isfinite(placed.h))
        return placed;
    faults.push_back({node, "the shape is too large to draw"});
    return {};
}

}  // namespace fr::svg
