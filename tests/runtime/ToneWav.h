#pragma once
#include <cmath>
#include <cstdint>
#include <string>

namespace fr::test {

// A mono 16-bit tone of the given length, as the sound assets are stored.
inline std::string toneWav(double seconds) {
    constexpr int rate = 22050;
    const auto frames = std::uint32_t(seconds * rate);
    std::string bytes;
    auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(char((value >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        put(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))), 2);
    }
    return bytes;
}

}  // namespace fr::test
