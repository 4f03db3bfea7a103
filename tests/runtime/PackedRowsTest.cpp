// Packed rows read back a band at a time: any band height and any crop give the pixels
// that were packed, and rows the packing lacks come out transparent.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fr/PackedRows.h"

namespace fr {
namespace {

constexpr int kW = 37, kH = 9;

// Rows of flat runs, gradients and noise: both kinds of packed stretch, meeting anywhere.
std::vector<Uint32> raster() {
    std::mt19937 random(7);
    std::vector<Uint32> px(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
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
        std::vector<Uint32> band(std::size_t(c.crop.w) * std::size_t(c.band), 0xabababab);
        for (int y = 0; y < c.crop.h;) {
            const int n = reader.read(c.band, reinterpret_cast<Uint8*>(band.data()), c.crop.w * 4);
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
    EXPECT_EQ(reader.read(kH, reinterpret_cast<Uint8*>(all.data()), kW * 4), kH);
    EXPECT_EQ(all[4 * kW + 10], px[4 * kW + 10]);
    for (int y = 5; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(all[std::size_t(y * kW + x)], 0u) << "row " << y << " column " << x;
}

}  // namespace
}  // namespace fr
