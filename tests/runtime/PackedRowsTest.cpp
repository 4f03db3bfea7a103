// Packed rows: a raster packed in parts and joined is the raster packed whole, and read
// back a band at a time, any band height and any crop give the pixels that were packed;
// rows the packing lacks come out transparent.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fr/PackedRows.h"

namespace fr {
namespace {

// Checks packRow, RowPacker and PackedRowReader on a raster small enough to compare pixel by
// pixel. The reading tests pack the mixed pixels of raster() row by row through packed() and
// unpack them with a reader. The joining test draws its own picture with clear margins, since it
// also compares the trimmed size, the offset and the opaque box that finish() gives.
constexpr int kW = 37, kH = 9;

// Rows of flat runs, gradients and noise: both kinds of packed stretch, meeting anywhere.
std::vector<Uint32> raster() {
    // The fixed seed gives the same pixels on each call, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<Uint32> px(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Stretches are five pixels long and shift by one kind per row: row 0 goes flat,
            // gradient, noise, and row 1 starts with the gradient. As 37 is no multiple of 5, the
            // last stretch has two pixels.
            const int kind = (x / 5 + y) % 3;
            px[y * kW + x] = kind == 0 ? 0xff336699u : kind == 1 ? 0x80000000u + Uint32(x * 7 + y) : Uint32(random());
        }
    return px;
}

std::vector<Uint32> packed(const std::vector<Uint32>& px, int rows) {
    std::vector<Uint32> out;
    for (int y = 0; y < rows; ++y) packRow(out, &px[y * kW], kW);
    return out;
}

// An inked box and an opaque middle that reach across the parts' seams.
TEST(PackedRows, APackingJoinedFromPartsIsThePackingOfTheWhole) {
    std::vector<Uint32> px(kW * kH, 0);
    // The ink's left edge is column 3 on even rows and 4 on odd ones, and its right edge is column
    // 34. The box is thus 32 wide, which is kW - 5, and the opaque columns 9 to 29 make 21.
    for (int y = 1; y < kH - 1; ++y)
        for (int x = 3 + y % 2; x < kW - 2; ++x) px[y * kW + x] = (x > 8 && x < 30) ? 0xff204060u : 0x40204060u;
    struct Packed {
        std::vector<Uint32> rows;
        int rowWidth = 0, w = 0, h = 0;
        SDL_Point offset{};
        SDL_Rect opaque{};
        bool operator==(const Packed& o) const {
            return rows == o.rows && rowWidth == o.rowWidth && w == o.w && h == o.h && offset.x == o.offset.x &&
                   offset.y == o.offset.y && SDL_RectEquals(&opaque, &o.opaque);
        }
    };
    // Each seam is the row where the next part begins, and kH closes the last one: {1, 2, 8} gives
    // rows 0, 1, 2 to 7, and 8. The seam 0 in {0, 5} makes a first part with no rows, which must
    // join without a trace.
    auto pack = [&](std::vector<int> seams) {
        seams.push_back(kH);
        std::vector<RowPacker> parts;
        for (int from = 0; int to : seams) {
            parts.emplace_back(SDL_PIXELFORMAT_ARGB8888);
            parts.back().band(&px[from * kW], kW, kW, kH, from, to - from);
            from = to;
        }
        // Parts are appended from top to bottom into the first, which alone is finished.
        for (std::size_t k = 1; k < parts.size(); ++k) parts[0].append(std::move(parts[k]));
        Packed out;
        parts[0].finish(out.rows, out.rowWidth, out.offset, out.w, out.h, out.opaque);
        return out;
    };
    const Packed whole = pack({});
    EXPECT_EQ(whole.w, kW - 5);
    EXPECT_EQ(whole.opaque.w, 21);
    for (const auto& seams : {std::vector<int>{4}, std::vector<int>{1, 2, 8}, std::vector<int>{0, 5}})
        EXPECT_TRUE(pack(seams) == whole) << "parts from row " << seams.front();
}

TEST(PackedRows, EveryBandAndCropReadsBackWhatWasPacked) {
    const auto px = raster();
    const auto rows = packed(px, kH);
    ASSERT_LT(rows.size(), px.size() * 2);
    struct Case {
        SDL_Rect crop;
        int band;
    };
    for (const Case c : {Case{{0, 0, kW, kH}, kH}, Case{{0, 0, kW, kH}, 1}, Case{{0, 0, kW, kH}, 4},
                         Case{{3, 2, 20, 5}, 2}, Case{{36, 0, 1, kH}, 3}, Case{{0, 8, kW, 1}, 9}}) {
        PackedRowReader reader(rows, kW, c.crop);
        // The filler is a colour to notice: a pixel the reader fails to write keeps it and does
        // not match.
        std::vector<Uint32> band(std::size_t(c.crop.w) * std::size_t(c.band), 0xabababab);
        for (int y = 0; y < c.crop.h;) {
            const int n = reader.read(c.band, reinterpret_cast<Uint8*>(band.data()), c.crop.w * 4);
            // A read may give fewer rows than the band holds, so the loop moves on by n. Zero here
            // would loop for ever, hence the ASSERT.
            ASSERT_GT(n, 0) << "crop at " << c.crop.x << "," << c.crop.y << " band " << c.band;
            for (int k = 0; k < n; ++k)
                for (int x = 0; x < c.crop.w; ++x)
                    ASSERT_EQ(band[std::size_t(k * c.crop.w + x)], px[std::size_t((c.crop.y + y + k) * kW + c.crop.x + x)])
                        << "crop at " << c.crop.x << "," << c.crop.y << " band " << c.band << ", row " << y + k << " column " << x;
            y += n;
        }
        EXPECT_EQ(reader.read(c.band, reinterpret_cast<Uint8*>(band.data()), c.crop.w * 4), 0) << "read past the crop";
    }
}

TEST(PackedRows, RowsThePackingLacksAreTransparent) {
    const auto px = raster();
    const auto rows = packed(px, 5);
    PackedRowReader reader(rows, kW, {0, 0, kW, kH});
    std::vector<Uint32> all(std::size_t(kW) * kH, 0xabababab);
    // Five of the nine rows were packed, yet the reader still counts all nine: rows 5 to 8 are
    // written as zeros over the filler, not skipped.
    EXPECT_EQ(reader.read(kH, reinterpret_cast<Uint8*>(all.data()), kW * 4), kH);
    EXPECT_EQ(all[4 * kW + 10], px[4 * kW + 10]);
    for (int y = 5; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(all[std::size_t(y * kW + x)], 0u) << "row " << y << " column " << x;
}

}  // namespace
}  // namespace fr
