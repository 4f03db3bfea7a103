#include "fr/PackedRows.h"

#include <algorithm>
#include <cstring>

namespace fr {
namespace {
constexpr Uint32 kLiteral = 0x80000000u;
}

void packRow(std::vector<Uint32>& out, const Uint32* px, int n) {
    int i = 0;
    while (i < n) {
        int j = i + 1;
        while (j < n && px[j] == px[i]) ++j;
        if (j - i >= 3) {
            out.push_back(Uint32(j - i));
            out.push_back(px[i]);
            i = j;
            continue;
        }
        int k = i;
        while (k < n && !(k + 2 < n && px[k] == px[k + 1] && px[k] == px[k + 2])) ++k;
        out.push_back(kLiteral | Uint32(k - i));
        out.insert(out.end(), px + i, px + k);
        i = k;
    }
}

PackedRowReader::PackedRowReader(const std::vector<Uint32>& packed, int rowWidth, const SDL_Rect& crop)
    : packed_(packed), rowWidth_(rowWidth), crop_(crop) {}

int PackedRowReader::read(int count, Uint8* to, int pitch) {
    const int first = std::max(row_, crop_.y), end = std::min(first + count, crop_.y + crop_.h);
    const int left = crop_.x, right = crop_.x + crop_.w;
    for (; row_ < end; ++row_) {
        Uint32* row = row_ >= first ? reinterpret_cast<Uint32*>(to + std::size_t(row_ - first) * std::size_t(pitch)) : nullptr;
        if (at_ >= packed_.size()) {
            if (row) std::memset(row, 0, std::size_t(crop_.w) * 4);
            continue;
        }
        for (int x = 0; x < rowWidth_ && at_ < packed_.size();) {
            const Uint32 head = packed_[at_++];
            const int n = int(head & ~kLiteral);
            const int a = std::max(x, left), b = std::min(x + n, right);
            if (head & kLiteral) {
                if (row && a < b) std::memcpy(row + (a - left), &packed_[at_ + std::size_t(a - x)], std::size_t(b - a) * 4);
                at_ += std::size_t(n);
            } else {
                const Uint32 pixel = packed_[at_++];
                if (row)
                    for (int k = a; k < b; ++k) row[k - left] = pixel;
            }
            x += n;
        }
    }
    return std::max(end - first, 0);
}

}  // namespace fr
