/*
 * Turns a fragment of SVG into flattened outlines and tells whether a point touches what they
 * draw. The constructor walks the elements, handing paint and transform down through groups, and
 * stores for each drawn shape its rings of points, its stroke reach and a padded box. Every point
 * is mapped by the element's matrix as it is made, so contains() works in the fragment's outer
 * coordinates. It tries the box first, then inside(), which checks the fill by winding number and
 * the edges by distance.
 */
#include "fr/HitShape.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <pugixml.hpp>

#include "fr/SvgGeometry.h"

namespace fr {
namespace {

// Pieces a curve is cut into: at a finger's scale a curve is then as good as drawn.
constexpr int kCurvePieces = 12;
// Ten degrees: on a circle of radius 100 the chord strays about 0.4 from the arc.
constexpr double kArcStep = M_PI / 18;
// The rim a mask counts as drawn: every point that an antialiased edge touches.
constexpr double kRim = 1;

// Passed by value down the walk, so what an element sets reaches its children but not its
// siblings.
struct Paint {
    Matrix m;
    bool fill = true;
    bool stroke = false;
    double strokeWidth = 1;
    bool evenOdd = false;
};

// Reads the numbers and commands of a path's data, flattening its curves into rings.
class PathReader {
public:
    PathReader(const char* d, const Matrix& m) : s_(d), m_(m) {}

    // Each pass reads one command with its numbers. Data that cannot be read ends the reading:
    // rings already finished are kept, the one in progress is dropped.
    void read(std::vector<std::vector<Point>>& rings, std::vector<bool>& closed) {
        char cmd = 0;
        while (true) {
            skip();
            if (!*s_) break;
            // Without a new letter the last command repeats, so "L1 1 2 2" draws two lines. Data
            // that starts with a number has no command to repeat.
            if (std::isalpha(static_cast<unsigned char>(*s_))) cmd = *s_++;
            else if (cmd == 0) return;
            const bool rel = std::islower(static_cast<unsigned char>(cmd));
            // Relative coordinates count from where the command began, so a curve's control points
            // and its end all share this origin.
            const double ox = rel ? cx_ : 0, oy = rel ? cy_ : 0;
            switch (std::toupper(static_cast<unsigned char>(cmd))) {
                case 'M': {
                    double x, y;
                    if (!number(x) || !number(y)) return;
                    finish(rings, closed, false);
                    cx_ = sx_ = ox + x, cy_ = sy_ = oy + y;
                    ring_.push_back(m_.apply({cx_, cy_}));
                    // Further pairs after a move are lines: "M0 0 10 0" moves, then draws to 10,0.
                    cmd = rel ? 'l' : 'L';
                    lastControl_ = false;
                    break;
                }
                case 'L': {
                    double x, y;
                    if (!number(x) || !number(y)) return;
                    lineTo(ox + x, oy + y);
                    break;
                }
                case 'H': {
                    double x;
                    if (!number(x)) return;
                    lineTo(ox + x, cy_);
                    break;
                }
                case 'V': {
                    double y;
                    if (!number(y)) return;
                    lineTo(cx_, oy + y);
                    break;
                }
                case 'C': case 'S': {
                    double x1, y1, x2, y2, x, y;
                    bool smooth = std::toupper(static_cast<unsigned char>(cmd)) == 'S';
                    if (smooth) {
                        // The missing first control point mirrors the previous one about the
                        // current point: with 8,2 before and 10,5 current it is 12,8. If the last
                        // command was no cubic, the current point serves instead.
                        x1 = lastControl_ && lastCubic_ ? 2 * cx_ - lx_ : cx_;
                        y1 = lastControl_ && lastCubic_ ? 2 * cy_ - ly_ : cy_;
                    } else if (!number(x1) || !number(y1)) {
                        return;
                    } else {
                        x1 += ox, y1 += oy;
                    }
                    if (!number(x2) || !number(y2) || !number(x) || !number(y)) return;
                    cubic(x1, y1, ox + x2, oy + y2, ox + x, oy + y);
                    break;
                }
                case 'Q': case 'T': {
                    double x1, y1, x, y;
                    if (std::toupper(static_cast<unsigned char>(cmd)) == 'T') {
                        // The same mirroring, but only after a quadratic. The mirrored point is
                        // stored in turn, so a chain of T commands keeps bending.
                        x1 = lastControl_ && !lastCubic_ ? 2 * cx_ - lx_ : cx_;
                        y1 = lastControl_ && !lastCubic_ ? 2 * cy_ - ly_ : cy_;
                    } else if (!number(x1) || !number(y1)) {
                        return;
                    } else {
                        x1 += ox, y1 += oy;
                    }
                    if (!number(x) || !number(y)) return;
                    quadratic(x1, y1, ox + x, oy + y);
                    break;
                }
                case 'A': {
                    double rx, ry, turn, x, y;
                    bool large, sweep;
                    if (!number(rx) || !number(ry) || !number(turn) || !flag(large) || !flag(sweep) || !number(x) ||
                        !number(y))
                        return;
                    arc(std::abs(rx), std::abs(ry), turn, large, sweep, ox + x, oy + y);
                    break;
                }
                case 'Z':
                    cx_ = sx_, cy_ = sy_;
                    finish(rings, closed, true);
                    // Commands after a close may go on without a move, so a new ring begins at the
                    // subpath's start. If nothing follows, finish() drops it as a single point.
                    ring_.push_back(m_.apply({cx_, cy_}));
                    lastControl_ = false;
                    break;
                default:
                    return;
            }
        }
        finish(rings, closed, false);
    }

private:
    void skip() {
        while (*s_ && (std::isspace(static_cast<unsigned char>(*s_)) || *s_ == ',')) ++s_;
    }
    // strtod stops where a number can no longer go on, so "10-5" reads as 10 and then -5 without a
    // separator. The position moves only on success.
    bool number(double& v) {
        skip();
        char* end = nullptr;
        v = std::strtod(s_, &end);
        if (end == s_ || !std::isfinite(v)) return false;
        s_ = end;
        return true;
    }
    // An arc's flags may be written without a space after them: "a5 5 0 0110 10".
    bool flag(bool& f) {
        skip();
        if (*s_ != '0' && *s_ != '1') return false;
        f = *s_++ == '1';
        return true;
    }
    // Adds to rings and closed together, since inside() looks both up by the same index. The
    // clear() also brings the moved-from ring back to a known empty state.
    void finish(std::vector<std::vector<Point>>& rings, std::vector<bool>& closed, bool close) {
        if (ring_.size() > 1) {
            rings.push_back(std::move(ring_));
            closed.push_back(close);
        }
        ring_.clear();
    }
    void lineTo(double x, double y) {
        cx_ = x, cy_ = y;
        ring_.push_back(m_.apply({x, y}));
        lastControl_ = false;
    }
    // Takes absolute, unmapped coordinates. The loop starts at 1 because the start point is
    // already in the ring, and the current point may change only after it, as every piece is
    // weighed from it. Halfway, at i = 6, the weights are 1/8, 3/8, 3/8 and 1/8.
    void cubic(double x1, double y1, double x2, double y2, double x, double y) {
        for (int i = 1; i <= kCurvePieces; ++i) {
            double t = double(i) / kCurvePieces, u = 1 - t;
            double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
            ring_.push_back(m_.apply({a * cx_ + b * x1 + c * x2 + e * x, a * cy_ + b * y1 + c * y2 + e * y}));
        }
        cx_ = x, cy_ = y, lx_ = x2, ly_ = y2;
        lastControl_ = lastCubic_ = true;
    }
    void quadratic(double x1, double y1, double x, double y) {
        for (int i = 1; i <= kCurvePieces; ++i) {
            double t = double(i) / kCurvePieces, u = 1 - t;
            ring_.push_back(m_.apply({u * u * cx_ + 2 * u * t * x1 + t * t * x, u * u * cy_ + 2 * u * t * y1 + t * t * y}));
        }
        cx_ = x, cy_ = y, lx_ = x1, ly_ = y1;
        lastControl_ = true;
        lastCubic_ = false;
    }
    // The endpoint form of an arc turned into its centre form, then walked.
    void arc(double rx, double ry, double degrees, bool large, bool sweep, double x, double y) {
        // With a zero radius the divisions below would fail, and with equal ends no centre is
        // defined.
        if (rx == 0 || ry == 0 || (x == cx_ && y == cy_)) {
            lineTo(x, y);
            return;
        }
        const double phi = degrees * M_PI / 180, cp = std::cos(phi), sp = std::sin(phi);
        const double dx = (cx_ - x) / 2, dy = (cy_ - y) / 2;
        // Half the chord, turned into the ellipse's own axes, where the centre is easy to solve
        // for.
        const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Radii too small to span the chord grow just enough: from 0,0 to 10,0 with radius 3, grow
        // is 25/9, and both radii become 5.
        if (grow > 1) rx *= std::sqrt(grow), ry *= std::sqrt(grow);
        const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // After growing, num should be zero but may round to just below it, which would make the
        // root NaN.
        double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
        // Two ellipses pass through both ends; the sign chooses the centre that fits the two
        // flags.
        if (large == sweep) k = -k;
        const double ccx = k * rx * y1 / ry, ccy = -k * ry * x1 / rx;
        const double centreX = cp * ccx - sp * ccy + (cx_ + x) / 2, centreY = sp * ccx + cp * ccy + (cy_ + y) / 2;
        const double start = std::atan2((y1 - ccy) / ry, (x1 - ccx) / rx);
        double span = std::atan2((-y1 - ccy) / ry, (-x1 - ccx) / rx) - start;
        // The difference of two angles may point the wrong way round; a full turn brings its sign
        // in line with the sweep flag.
        if (sweep && span < 0) span += 2 * M_PI;
        if (!sweep && span > 0) span -= 2 * M_PI;
        const int pieces = std::max(2, int(std::ceil(std::abs(span) / kArcStep)));
        for (int i = 1; i <= pieces; ++i) {
            double t = start + span * i / pieces;
            double ex = rx * std::cos(t), ey = ry * std::sin(t);
            ring_.push_back(m_.apply({centreX + cp * ex - sp * ey, centreY + sp * ex + cp * ey}));
        }
        // Takes the given end, not the last computed point, so rounding does not build up along
        // the path.
        cx_ = x, cy_ = y;
        lastControl_ = false;
    }

    // Not owned: the text must outlive the reader.
    const char* s_;
    Matrix m_;
    std::vector<Point> ring_;
    // Unlike ring_, these stay in the path's own coordinates, because relative commands and
    // mirrored control points are worked out before the matrix applies. The last control point
    // counts only while lastControl_ is set.
    double cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0, lx_ = 0, ly_ = 0;
    bool lastControl_ = false, lastCubic_ = false;
};

// The first point is not repeated at the end; inside() adds the closing edge.
std::vector<Point> ellipse(double cx, double cy, double rx, double ry, const Matrix& m) {
    std::vector<Point> ring;
    const int pieces = 36;
    for (int i = 0; i < pieces; ++i) {
        double t = 2 * M_PI * i / pieces;
        ring.push_back(m.apply({cx + rx * std::cos(t), cy + ry * std::sin(t)}));
    }
    return ring;
}

// A rectangle, its corners rounded as SVG rounds them.
std::vector<Point> rect(const pugi::xml_node& n, const Matrix& m) {
    const double x = svg::number(n, "x"), y = svg::number(n, "y"), w = svg::number(n, "width"), h = svg::number(n, "height");
    // Here -1 stands for a radius that is not given: it takes the other's value, and if both are
    // missing the corners are sharp. A radius of 15 on a width of 20 is cut to 10.
    double rx = svg::number(n, "rx", -1), ry = svg::number(n, "ry", -1);
    if (rx < 0) rx = ry;
    if (ry < 0) ry = rx;
    rx = std::clamp(rx, 0.0, w / 2), ry = std::clamp(ry, 0.0, h / 2);
    if (rx <= 0 || ry <= 0) return {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
    std::vector<Point> ring;
    // Centres of the corner arcs, from the top right onwards in the direction of growing angles.
    // Each arc covers a quarter turn in steps of 15 degrees, and the straight sides arise between
    // the end of one arc and the start of the next.
    const Point corners[4] = {{x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            double t = (c - 1) * M_PI / 2 + i * M_PI / 12;
            ring.push_back(m.apply({corners[c].x + rx * std::cos(t), corners[c].y + ry * std::sin(t)}));
        }
    return ring;
}

// Characters that start no number are skipped where an x is due. An x without a y is dropped, so
// "0,0 10,0 5" gives two points.
std::vector<Point> points(const pugi::xml_node& n, const Matrix& m) {
    std::vector<Point> ring;
    const char* s = n.attribute("points").value();
    while (*s) {
        char* end = nullptr;
        double x = std::strtod(s, &end);
        if (end == s) {
            ++s;
            continue;
        }
        s = end;
        while (*s && (std::isspace(static_cast<unsigned char>(*s)) || *s == ',')) ++s;
        double y = std::strtod(s, &end);
        if (end == s) break;
        s = end;
        ring.push_back(m.apply({x, y}));
    }
    return ring;
}

// Projects the point onto the line and clamps to the ends: for 13,4 and the segment 0,0 to 10,0, t
// is cut from 1.3 to 1 and the distance is 5. A segment of no length is measured as a point.
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    double t = len > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

// A fragment may hold several top-level elements. If it does not parse, no outlines are stored and
// contains() is false everywhere.
HitShape::HitShape(const std::string& fragment) {
    pugi::xml_document doc;
    if (!doc.load_buffer(fragment.data(), fragment.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8))
        return;
    auto walk = [this](auto& self, const pugi::xml_node& n, Paint paint) -> void {
        if (n.type() != pugi::node_element) return;
        if (svg::property(n, "display") == "none") return;
        // The element's own transform goes on the right, so it applies before those of its groups.
        if (auto t = n.attribute("transform"))
            if (auto parsed = svg::parseTransform(t.value())) paint.m = paint.m * *parsed;
        if (auto fill = svg::property(n, "fill"); !fill.empty()) paint.fill = fill != "none";
        if (auto stroke = svg::property(n, "stroke"); !stroke.empty()) paint.stroke = stroke != "none";
        if (auto width = svg::property(n, "stroke-width"); !width.empty()) paint.strokeWidth = std::strtod(width.c_str(), nullptr);
        if (auto rule = svg::property(n, "fill-rule"); !rule.empty()) paint.evenOdd = rule == "evenodd";
        const std::string tag = n.name();
        if (tag == "g") {
            for (auto c : n.children()) self(self, c, paint);
            return;
        }
        Outline o;
        o.filled = paint.fill && tag != "line";
        o.evenOdd = paint.evenOdd;
        // The stroke is scaled by the matrix's mean scale: stretched 2 by 8, the determinant is
        // 16, so a width of 3 reaches 1.5 * 4 = 6 to either side.
        if (paint.stroke && paint.strokeWidth > 0 && std::isfinite(paint.strokeWidth))
            o.halfStroke = paint.strokeWidth / 2 * std::sqrt(std::abs(paint.m.determinant()));
        if (tag == "rect") {
            o.rings.push_back(rect(n, paint.m));
            o.closed.push_back(true);
        } else if (tag == "circle" || tag == "ellipse") {
            double rx = tag == "circle" ? svg::number(n, "r") : svg::number(n, "rx");
            double ry = tag == "circle" ? rx : svg::number(n, "ry");
            o.rings.push_back(ellipse(svg::number(n, "cx"), svg::number(n, "cy"), rx, ry, paint.m));
            o.closed.push_back(true);
        } else if (tag == "line") {
            o.rings.push_back({paint.m.apply({svg::number(n, "x1"), svg::number(n, "y1")}),
                               paint.m.apply({svg::number(n, "x2"), svg::number(n, "y2")})});
            o.closed.push_back(false);
        } else if (tag == "polyline" || tag == "polygon") {
            o.rings.push_back(points(n, paint.m));
            o.closed.push_back(tag == "polygon");
        } else if (tag == "path") {
            PathReader(n.attribute("d").value(), paint.m).read(o.rings, o.closed);
        } else {
            return;
        }
        if (!o.filled && o.halfStroke <= 0) return;
        double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
        for (auto& ring : o.rings)
            for (auto& p : ring) l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
        // Without points the limits stay infinite and reversed, and the shape is dropped. inside()
        // relies on this, as it takes the first and last point of each ring.
        if (!(l <= r && t <= b)) return;
        // The same sum as the reach in inside(); were it smaller, the box would turn away points
        // on the rim.
        const double pad = o.halfStroke + kRim;
        o.box = {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
        outlines_.push_back(std::move(o));
    };
    for (auto n : doc.children()) walk(walk, n, Paint{});
}

bool HitShape::inside(const Outline& o, Point p) const {
    if (o.filled) {
        int winding = 0;
        for (auto& ring : o.rings) {
            // Starting j at the last point includes the closing edge, so open rings are filled as
            // if closed.
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const Point& a = ring[j];
                const Point& b = ring[i];
                // An end exactly at the point's height counts as below p.y in value, so a corner
                // shared by two edges is not counted twice and level edges are not counted at all.
                if ((a.y <= p.y) != (b.y <= p.y)) {
                    double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
                    // Only edges on the side of greater x count, +1 or -1 by direction. For 5,5 in
                    // a square from 0 to 10, the edge at x = 10 gives cross = 50 in size and
                    // counts, the one at x = 0 does not, so the winding is not zero.
                    winding += (b.y > a.y) == (cross > 0) ? (b.y > a.y ? 1 : -1) : 0;
                }
            }
        }
        // A ring inside another of the same direction has winding 2: a hole under even-odd, filled
        // otherwise.
        if (o.evenOdd ? (winding % 2 != 0) : winding != 0) return true;
    }
    // Near the outline: on the stroke, or on the rim of the fill.
    const double reach = o.halfStroke + kRim;
    for (size_t r = 0; r < o.rings.size(); ++r) {
        const auto& ring = o.rings[r];
        for (size_t i = 1; i < ring.size(); ++i)
            if (distanceToSegment(p, ring[i - 1], ring[i]) <= reach) return true;
        // A filled ring has an edge from its last point to its first even if the path was left
        // open.
        if ((o.closed[r] || o.filled) && distanceToSegment(p, ring.back(), ring.front()) <= reach) return true;
    }
    return false;
}

bool HitShape::contains(Point p) const {
    for (auto& o : outlines_)
        if (o.box.contains(p) && inside(o, p)) return true;
    return false;
}

}  // namespace fr
