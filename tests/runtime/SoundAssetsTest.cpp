// Measures the synthesised sound assets of the build: length, loudness, the music's loop
// seam, and that no two effects are the same sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "BuildSettings.h"

namespace fr {
namespace {

// Both bounds are inclusive: the length test compares with at-least and at-most.
struct EffectLength {
    const char* asset;
    double shortest;  // seconds
    double longest;
};

// Three of the tests walk this table. A new effect needs a row here and a higher total in the
// folder test, which counts these twenty rows and the music.
constexpr EffectLength effects[] = {
    {"s_click", 0.1, 0.2},
    {"s_take", 0.2, 0.4},
    {"s_place", 0.25, 0.5},
    {"s_win", 1.2, 2.5},
    {"s_ok", 0.5, 1.2},
    {"s_wooden_door", 1.2, 2.2},
    {"s_take_some_items", 0.4, 0.9},
    {"s_stone_efx_puzzles", 0.8, 1.6},
    {"s_stone_door", 1.8, 2.5},
    {"s_metal_knife_some_metal", 0.6, 1.2},
    {"s_open_chest", 0.8, 1.6},
    {"s_stone_broken", 0.25, 0.35},
    {"s_open_door", 1.0, 1.8},
    {"s_screwdriver_some_action", 0.5, 1.2},
    {"s_lever_switch", 0.3, 0.7},
    {"s_click_puzzle_btn", 0.1, 0.3},
    {"s_click_btn_01", 0.1, 0.2},
    {"s_click_btn_morze", 0.1, 0.3},
    {"s_shade", 1.2, 2.2},
    {"s_explosion", 1.5, 2.5},
};
constexpr const char* music = "s_music";

// The magnitude of the lowest 16-bit sample, so -32768 measures exactly 1.0 and 32767 just under
// it.
constexpr double fullScale = 32768.0;

struct Pcm {
    std::vector<std::int16_t> samples;
    // Stays 0 when loading failed, which is why the level and music tests assert on it before they
    // divide by it.
    int rate = 0;

    double seconds() const { return double(samples.size()) / rate; }
    // Samples are widened to int before abs, so -32768 becomes 32768 instead of overflowing 16
    // bits. A start past the end gives 0.
    double peak(std::size_t from = 0) const {
        int loudest = 0;
        for (std::size_t i = from; i < samples.size(); ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
        return loudest / fullScale;
    }
    // Covers from up to but not including to, and needs at least one sample there, since the sum
    // is divided by the count.
    double rms(std::size_t from, std::size_t to) const {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(to - from)) / fullScale;
    }
};

std::filesystem::path soundFolder() {
    return std::filesystem::path(build::buildAssets) / "sounds";
}

// A long sound as the Ogg Vorbis file holds it, decoded.
Pcm loadOgg(const std::filesystem::path& path) {
    Pcm pcm;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        ADD_FAILURE() << path << " is not Ogg Vorbis";
        return pcm;
    }
    // The index -1 asks for the logical stream being decoded now.
    const vorbis_info* info = ov_info(&file, -1);
    EXPECT_EQ(info->channels, 1) << path;
    pcm.rate = int(info->rate);
    char buffer[8192];
    int section = 0;
    // The arguments ask for little-endian, two-byte, signed samples. A call may return less than a
    // full buffer, so the loop goes on until no more bytes come.
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer);
        // The count is in bytes; with one channel of 16-bit samples, 4096 bytes are 2048 samples.
        pcm.samples.insert(pcm.samples.end(), samples, samples + got / 2);
    }
    ov_clear(&file);
    return pcm;
}

// The Ogg file is taken when there is one, otherwise the WAV. A file that can't be loaded is
// recorded as a failure and comes back as an empty Pcm, so the caller keeps running.
Pcm loadPcm(const std::string& asset) {
    if (std::filesystem::exists(soundFolder() / (asset + ".ogg"))) return loadOgg(soundFolder() / (asset + ".ogg"));
    SDL_AudioSpec spec;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    const std::string path = (soundFolder() / (asset + ".wav")).string();
    Pcm pcm;
    if (!SDL_LoadWAV(path.c_str(), &spec, &bytes, &length)) {
        ADD_FAILURE() << asset << ": " << SDL_GetError();
        return pcm;
    }
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << asset;
    EXPECT_EQ(spec.channels, 1) << asset;
    // The length is in bytes, two for each mono sample: at 22050 Hz a WAV must stay under 44100
    // bytes.
    EXPECT_LT(length, Uint32(spec.freq) * 2) << asset << " is a second long or more, and should be Ogg Vorbis";
    pcm.rate = spec.freq;
    pcm.samples.resize(length / 2);
    SDL_memcpy(pcm.samples.data(), bytes, pcm.samples.size() * 2);
    SDL_FreeWAV(bytes);
    return pcm;
}

// Transforms in place, without scaling the result. The size must be a power of two, because each
// pass doubles the block length until it reaches n.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by reversed index bits, with j counting from the top bit down: for n = 8,
    // i = 1, 2, 3 give j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring half-length transforms into one of the full length; w turns by
    // one step for each k.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = a[i + k];
                const std::complex<double> odd = a[i + k + length / 2] * w;
                a[i + k] = even + odd;
                a[i + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

// Share of the energy in each octave band, from the average spectrum of the whole sound.
std::vector<double> octaveProfile(const Pcm& pcm) {
    constexpr std::size_t frame = 512;
    std::vector<double> power(frame / 2, 0.0);
    // Frames overlap by half, so what the window fades at one frame's edge counts near the middle
    // of the next. Past the end of the sound the bins keep their initial zero.
    for (std::size_t start = 0; start < pcm.samples.size(); start += frame / 2) {
        std::vector<std::complex<double>> bins(frame);
        for (std::size_t i = 0; i < frame && start + i < pcm.samples.size(); ++i) {
            // A Hann window: it brings the frame's edges down to zero, so that cutting the sound
            // there doesn't smear energy into other bands.
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / frame);
            bins[i] = window * pcm.samples[start + i] / fullScale;
        }
        fft(bins);
        // Bin 0 is the constant offset and is left out; the bins above the middle mirror these for
        // real input.
        for (std::size_t k = 1; k < frame / 2; ++k) power[k] += std::norm(bins[k]);
    }
    std::vector<double> bands;
    double total = 0;
    // Bands start at bins 1, 2, 4 and so on to 128, which makes eight; the last ends at bin 255,
    // the end of power.
    for (std::size_t low = 1; low < frame / 2; low *= 2) {
        double band = 0;
        for (std::size_t k = low; k < 2 * low; ++k) band += power[k];
        bands.push_back(band);
        total += band;
    }
    // As shares of the total, the bands compare tone colour and leave loudness out.
    for (double& band : bands) band /= total;
    return bands;
}

TEST(SoundAssets, FolderHoldsExactlyTheGameSounds) {
    std::set<std::string> expected{music};
    for (const EffectLength& effect : effects) expected.insert(effect.asset);
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(soundFolder())) {
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg") {
            // The stem drops the extension, so a sound present both as .wav and as .ogg is caught
            // here.
            EXPECT_TRUE(found.insert(entry.path().stem().string()).second) << entry.path() << " is there twice";
        }
    }
    // A name listed twice in the table would merge in the set and show up as a lower count.
    EXPECT_EQ(expected.size(), 21u);
    EXPECT_EQ(found, expected);
}

TEST(SoundAssets, EffectsHaveTheirLengthAndAnAudibleUnclippedLevel) {
    for (const EffectLength& effect : effects) {
        SCOPED_TRACE(effect.asset);
        const Pcm pcm = loadPcm(effect.asset);
        ASSERT_GT(pcm.rate, 0);
        EXPECT_GE(pcm.seconds(), effect.shortest);
        EXPECT_LE(pcm.seconds(), effect.longest);
        EXPECT_GT(pcm.peak(), 0.2);
        EXPECT_LT(pcm.peak(), 0.95);
        EXPECT_EQ(std::count_if(pcm.samples.begin(), pcm.samples.end(),
                                [](std::int16_t s) { return s >= 32767 || s <= -32767; }),
                  0);
        // Looks at the last hundredth of a second only: at 22050 Hz, 220 samples, which must stay
        // below about 655 of 32768.
        EXPECT_LT(pcm.peak(pcm.samples.size() - pcm.rate / 100), 0.02) << "the effect ends in a pop";
    }
}

TEST(SoundAssets, MusicIsLongAndLoopsWithoutASeam) {
    EXPECT_TRUE(std::filesystem::exists(soundFolder() / (std::string(music) + ".ogg"))) << "the music ships as Ogg Vorbis";
    const Pcm pcm = loadPcm(music);
    ASSERT_GT(pcm.rate, 0);
    EXPECT_GE(pcm.seconds(), 60.0);
    EXPECT_GT(pcm.peak(), 0.2);
    EXPECT_LT(pcm.peak(), 0.95);

    // Played as a loop, the last sample is followed by the first: that step must look like the
    // steps of the few milliseconds on either side of it.
    const std::vector<std::int16_t>& x = pcm.samples;
    // Five milliseconds' worth of samples.
    const std::size_t near = std::size_t(pcm.rate) / 200;
    int nearStep = 0;
    for (std::size_t i = 1; i <= near; ++i) {
        // Takes the largest step between neighbours at both ends; i = 1 compares the first two
        // samples and the last two.
        nearStep = std::max({nearStep, std::abs(x[i] - x[i - 1]), std::abs(x[x.size() - i] - x[x.size() - i - 1])});
    }
    EXPECT_LE(std::abs(x.front() - x.back()), nearStep);

    // Neither end fades out: the loop runs on at full level.
    const std::size_t second = std::size_t(pcm.rate);
    const double level = pcm.rms(0, pcm.samples.size());
    EXPECT_GT(pcm.rms(0, second), level / 3);
    EXPECT_GT(pcm.rms(pcm.samples.size() - second, pcm.samples.size()), level / 3);
}

TEST(SoundAssets, EffectsAreDistinct) {
    std::vector<Pcm> sounds;
    std::vector<std::vector<double>> profiles;
    for (const EffectLength& effect : effects) {
        sounds.push_back(loadPcm(effect.asset));
        profiles.push_back(octaveProfile(sounds.back()));
    }
    for (std::size_t a = 0; a < sounds.size(); ++a) {
        for (std::size_t b = a + 1; b < sounds.size(); ++b) {
            double spectrumDifference = 0;
            for (std::size_t band = 0; band < profiles[a].size(); ++band) {
                spectrumDifference += std::abs(profiles[a][band] - profiles[b][band]);
            }
            const double lengthDifference = std::abs(sounds[a].seconds() - sounds[b].seconds());
            // Either difference is enough. Lengths of 0.15 s and 0.16 s are too close, so such a
            // pair needs band shares that differ by more than 0.2 in sum, where 2 would mean no
            // band in common.
            EXPECT_TRUE(lengthDifference > 0.02 || spectrumDifference > 0.2)
                << effects[a].asset << " and " << effects[b].asset << " differ by " << lengthDifference
                << " s and " << spectrumDifference << " in spectrum";
        }
    }
}

}  // namespace
}  // namespace fr
