#pragma once
// The coin lock's path: points on a lattice of 50, the edges the coins may travel between
// them, where the two coins start and the two holes. The art draws exactly these edges;
// README.md has the same map for planning a solution.
#include <array>
#include <string_view>

namespace fr::level12 {

struct LockPoint {
    int x, y;
    bool operator==(const LockPoint&) const = default;
};

namespace coin_path {

constexpr int kUnit = 50;
constexpr LockPoint kFirstLine{200, 100};  // the map's top-left point

// One line per row of points from y 100 to 400 and one between rows: 'o' a point, '-' an
// edge to the right neighbour, '|' an edge to the point below.
constexpr std::array<std::string_view, 13> kMap{
    "o-o-o-o-o-o-o-o-o",  // 100
    "|       |       |",
    "o-o-o o-o-o o-o-o",  // 150
    "|   | |   | |   |",
    "o o-o-o o-o-o-o o",  // 200
    "| |     |     | |",
    "o-o o-o-o-o-o o-o",  // 250
    "|   |       |   |",
    "o-o-o o-o-o o-o-o",  // 300
    "  |   | | |   |  ",
    "o-o-o-o o o-o-o-o",  // 350
    "|     |   |     |",
    "o-o-o-o-o-o-o-o-o",  // 400
};

constexpr std::array<LockPoint, 2> kStarts{{{200, 400}, {600, 100}}};
constexpr std::array<LockPoint, 2> kHoles{{{350, 200}, {450, 350}}};

// Whether the map joins the point to its neighbour one unit away by (dx, dy).
constexpr bool joined(LockPoint p, int dx, int dy) {
    LockPoint from = dx < 0 || dy < 0 ? LockPoint{p.x + dx * kUnit, p.y + dy * kUnit} : p;
    int col = (from.x - kFirstLine.x) / kUnit * 2, row = (from.y - kFirstLine.y) / kUnit * 2;
    if ((from.x - kFirstLine.x) % kUnit || (from.y - kFirstLine.y) % kUnit || col < 0 || row < 0) return false;
    if (dy == 0) return size_t(row) < kMap.size() && size_t(col + 1) < kMap[size_t(row)].size() && kMap[size_t(row)][size_t(col + 1)] == '-';
    return size_t(row + 1) < kMap.size() && size_t(col) < kMap[size_t(row + 1)].size() && kMap[size_t(row + 1)][size_t(col)] == '|';
}

}  // namespace coin_path
}  // namespace fr::level12
