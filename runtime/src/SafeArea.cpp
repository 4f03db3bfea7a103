/*
 * Reads the four insets that keep the stage clear of a screen's edges, cuts an output down to the
 * rectangle inside them, and maps output pixels to stage units within that rectangle.
 */
#include "fr/SafeArea.h"

#include <algorithm>
#include <charconv>

#include "fr/Stage.h"

namespace fr {

std::optional<Insets> parseInsets(const std::string& text) {
    int v[4];
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0 && (p == end || *p++ != ',')) return std::nullopt;
        auto [next, error] = std::from_chars(p, end, v[i]);
        if (error != std::errc() || next == p || v[i] < 0 || v[i] > 8192) return std::nullopt;
        p = next;
    }
    if (p != end) return std::nullopt;
    return Insets{v[0], v[1], v[2], v[3]};
}

SDL_Rect safeRect(const Insets& insets, int w, int h) {
    auto span = [](int size, int before, int after, int& start, int& length) {
        // The start stays inside the output and the length is at least 1, so insets that overlap
        // still leave a rectangle: size 100, before 60 and after 70 give start 60, length 1.
        start = std::clamp(before, 0, std::max(size - 1, 0));
        length = std::max(size - start - std::max(after, 0), 1);
    };
    SDL_Rect r;
    span(w, insets.left, insets.right, r.x, r.w);
    span(h, insets.top, insets.bottom, r.y, r.h);
    return r;
}

Point stagePoint(const SDL_Rect& safe, double px, double py) {
    return {(px - safe.x) * Stage::kWidth / std::max(safe.w, 1), (py - safe.y) * Stage::kHeight / std::max(safe.h, 1)};
}

}  // namespace fr
