// Writes the game's sound assets into the folder given: the music and every effect of a
// second or more as Ogg Vorbis, the short effects as 16-bit mono WAV files.
#include "sounds/Sounds.h"
#include "sounds/Vorbis.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace fr::synth;

struct Asset {
    const char* name;
    Samples (*make)();
    double peak;  // loudness of the loudest sample, full scale being 1
    bool loops;
};

constexpr Asset assets[] = {
    {"s_click", click, 0.6, false},
    {"s_take", take, 0.7, false},
    {"s_place", place, 0.7, false},
    {"s_win", win, 0.8, false},
    {"s_ok", ok, 0.7, false},
    {"s_music", music, 0.6, true},
    {"s_wooden_door", woodenDoor, 0.8, false},
    {"s_take_some_items", takeSomeItems, 0.7, false},
    {"s_stone_efx_puzzles", stoneGrinding, 0.75, false},
    {"s_stone_door", stoneDoor, 0.85, false},
    {"s_metal_knife_some_metal", metalScrape, 0.7, false},
    {"s_open_chest", openChest, 0.8, false},
    {"s_stone_broken", stoneBroken, 0.6, false},
    {"s_open_door", openDoor, 0.8, false},
    {"s_screwdriver_some_action", screwdriver, 0.7, false},
    {"s_lever_switch", leverSwitch, 0.8, false},
    {"s_click_puzzle_btn", puzzleButton, 0.65, false},
    {"s_click_btn_01", buttonClick, 0.6, false},
    {"s_click_btn_morze", morseBeep, 0.35, false},
    {"s_shade", shimmer, 0.7, false},
    {"s_explosion", explosion, 0.9, false},
};

// An effect loses any offset from silence and comes to rest at zero, so it never ends in a pop.
void settle(Samples& samples) {
    samples = filtered(std::move(samples), Pass::high, 25);
    fadeOut(samples, 0.02);
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(char((value >> (8 * i)) & 0xff));
    }
}

bool writeWav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        putLittleEndian(out, std::uint32_t(std::int16_t(std::lround(s * 32767.0))), 2);
    }
    return bool(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gen_sounds: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const Asset& asset : assets) {
        Samples samples = asset.make();
        if (!asset.loops) {
            settle(samples);
        }
        normalise(samples, asset.peak);
        // Vorbis makes a long sound a tenth of its size; a short one loses less as it is.
        const bool long_ = asset.loops || samples.size() >= std::size_t(rate);
        const std::filesystem::path path = folder / (std::string(asset.name) + (long_ ? ".ogg" : ".wav"));
        std::filesystem::remove(folder / (std::string(asset.name) + (long_ ? ".wav" : ".ogg")), error);
        if (!(long_ ? writeOgg(path, samples, 0.4f) : writeWav(path, samples))) {
            std::fprintf(stderr, "gen_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
