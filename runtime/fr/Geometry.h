/*
 * Value types whose operations return new results and change nothing in place. Matrix::compose
 * turns a position, turn and scale into a matrix, products chain such matrices, and apply and
 * boundsOf carry points and boxes through the result. inverse leads back, and Placement recovers
 * the numbers compose takes.
 */
#pragma once
// Points, boxes and 2D affine matrices in design units (y downward).
#include <algorithm>
#include <cmath>

namespace fr {

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    // The right and bottom edges are outside, so boxes that share an edge never both claim a point
    // on it.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    Box unite(const Box& o) const {
        // An empty box is ignored, position and all; otherwise a default box would stretch the
        // union to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(x + w, o.x + o.w) - l, std::max(y + h, o.y + o.h) - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotate(double degrees) {
        double r = degrees * M_PI / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    // Position, clockwise rotation in degrees, then scale: the order display objects use.
    static Matrix compose(double x, double y, double rotation, double sx, double sy) {
        return translate(x, y) * rotate(rotation) * scale(sx, sy);
    }

    // The right-hand matrix acts first: (A * B).apply(p) is A.apply(B.apply(p)), up to rounding,
    // so the order of factors matters.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    Matrix inverse() const {
        double det = determinant();
        // A clip scaled to zero has no inverse; the zero matrix sends every point to (0, 0)
        // instead of dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    bool axisAligned() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
    // The box that holds the image of a box.
    Box boundsOf(const Box& box) const {
        // All four corners are needed, since a turn can make any of them the extreme: a 2 by 1 box
        // turned 90 degrees comes out 1 wide and 2 high.
        Point p[4] = {apply({box.x, box.y}), apply({box.x + box.w, box.y}),
                      apply({box.x, box.y + box.h}), apply({box.x + box.w, box.y + box.h})};
        double l = p[0].x, r = p[0].x, t = p[0].y, bt = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x), r = std::max(r, q.x), t = std::min(t, q.y), bt = std::max(bt, q.y);
        }
        return {l, t, r - l, bt - t};
    }
};

// Splits a matrix without skew into position, rotation and scale.
struct Placement {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    static Placement of(const Matrix& m) {
        Placement p;
        p.x = m.tx;
        p.y = m.ty;
        p.scaleX = std::hypot(m.a, m.b);
        p.rotation = std::atan2(m.b, m.a) * 180.0 / M_PI;
        // scaleX is never negative, so a mirror shows up here: scale(-1, 1) gives scaleX 1,
        // rotation 180, scaleY -1.
        p.scaleY = m.determinant() / (p.scaleX == 0 ? 1 : p.scaleX);
        return p;
    }
};

}  // namespace fr
