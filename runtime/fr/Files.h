#pragma once
// Reading a file the game did not write itself: checked to be a plain file before a
// byte is read, without waiting on it (a named pipe or a device would hold the start for
// ever), and read no further than the largest file of its kind.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace fr {

// The largest file of each kind, each far above what the game ships, so only something
// that is not one of them is refused.
namespace sizeLimit {
// art.index: one short path a line; 6.5 KiB for the whole game today.
inline constexpr std::size_t kIndex = 1u << 20;
// One SVG symbol; the busiest is 400 KiB.
inline constexpr std::size_t kArt = 8u << 20;
// The font: the game's cut is 200 KiB; a whole CJK face is under 20 MiB.
inline constexpr std::size_t kFont = 32u << 20;
// One sound: the music is 180 KiB of Vorbis; a minute of 22 kHz stereo WAV is 5 MiB.
inline constexpr std::size_t kSound = 16u << 20;
// One hint picture: 480 x 270 with a palette, a few tens of KiB.
inline constexpr std::size_t kPicture = 4u << 20;
// A playtest script: a walkthrough is 6 KiB; a generated soak of 40,000 lines is 1 MiB.
inline constexpr std::size_t kScript = 8u << 20;
// channel.txt: one short name.
inline constexpr std::size_t kChannel = 256;
}  // namespace sizeLimit

struct FileRead {
    std::optional<std::string> bytes;
    // Why there are no bytes: "missing" when nothing is there, else what is wrong with it.
    std::string why;
    bool missing() const { return !bytes && why == "missing"; }
};

// Every byte of `file` when it is a plain file of at most `limit` bytes.
FileRead readFileWithin(const std::filesystem::path& file, std::size_t limit);

// Whether `file` is a plain file, looked at without waiting on it; the reason when not.
bool isPlainFile(const std::filesystem::path& file, std::string& why);

// Writes a surface as a PNG file, opened without waiting on it; false with the reason
// when any of it could not be written (a full disk too), and then no cut file is left.
bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& why);

// "64 KiB", "8 MiB": a limit as a message gives it.
std::string sizeText(std::size_t bytes);

}  // namespace fr
