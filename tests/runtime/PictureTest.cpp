// Hint pictures from the assets: refused by their header's size before any decoding, and
// named in the log when they are damaged or missing.
#include "fr/Picture.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "fr/Assets.h"

namespace fr {
namespace {

// The PNG signature and a header chunk of that size: all a decoder reads before it
// asks for width x height x 4 bytes.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    auto put = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((v >> shift) & 0xff);
    };
    put(13);
    bytes += "IHDR";
    put(w);
    put(h);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    put(0);  // the checksum: a decoder that got this far would refuse it anyway
    return bytes;
}

struct PictureTest : ::testing::Test {
    test::TempFolder folder;
    std::vector<std::filesystem::path> saved = Assets::roots();
    PictureTest() {
        std::filesystem::create_directories(folder.path() / "hints");
        Assets::setRoots({folder.path()});
    }
    ~PictureTest() override { Assets::setRoots(saved); }
    // Whether the picture loaded, and what the log said.
    std::pair<bool, std::string> load(const std::string& name) {
        ::testing::internal::CaptureStderr();
        const Picture picture(name);
        return {picture.loaded(), ::testing::internal::GetCapturedStderr()};
    }
};

TEST_F(PictureTest, APictureIsRefusedOrNamedWhenItCannotBeShown) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, 48, 27, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(small, (folder.path() / "hints" / "whole.png").c_str());
    SDL_FreeSurface(small);
    const std::string whole = test::readBytes(folder.path() / "hints" / "whole.png");
    test::writeBytes(folder.path() / "hints" / "huge.png", pngHeader(45000, 45000) + whole.substr(33));
    test::writeBytes(folder.path() / "hints" / "torn.png", whole.substr(0, whole.size() / 2));
    test::writeBytes(folder.path() / "hints" / "text.png", "not a picture");

    struct Case {
        const char* name;
        bool loaded;
        std::string log;
    } cases[] = {
        {"whole.png", true, ""},
        {"huge.png", false, "the hint picture hints/huge.png is refused: it is 45000 x 45000, more than 2048 on a side"},
        {"torn.png", false, "the hint picture hints/torn.png is damaged: "},
        {"text.png", false, "the hint picture hints/text.png is refused: it is no PNG"},
        {"none.png", false, "the hint picture hints/none.png is missing"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [loaded, log] = load(c.name);
        EXPECT_EQ(loaded, c.loaded);
        if (c.log.empty()) EXPECT_EQ(log, "");
        else EXPECT_NE(log.find(c.log), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace fr
