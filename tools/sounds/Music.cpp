/*
 * Builds the looping music track by mixing synthesised notes straight into one buffer. For each
 * chord of each round, music() lays down held pads, two bass notes, an arpeggio with an echo, and
 * then a melody that wanders by random steps. Every layer goes in through addLooped, so notes
 * ringing past the last bar sound over the first. The random source has a fixed seed, so the order
 * of its draws decides the tune.
 */
#include "Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace fr::synth {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double beat = 0.75;  // 80 beats a minute
constexpr double bar = 4 * beat;

struct Chord {
    int bass;
    std::array<int, 4> notes;
};

// Fmaj7 Dm7 Bbmaj7 Csus4 Am7 Dm7 Gm7 C7: the C7 leads back to the first bar.
constexpr std::array<Chord, 8> progression{{
    {41, {53, 57, 60, 64}},
    {38, {50, 53, 57, 60}},
    {34, {46, 50, 53, 57}},
    {36, {48, 53, 55, 60}},
    {33, {45, 48, 52, 55}},
    {38, {50, 53, 57, 60}},
    {31, {43, 46, 50, 53}},
    {36, {48, 52, 55, 58}},
}};
constexpr int rounds = 3;  // 24 bars, 72 seconds

// F major pentatonic, from F4 to D6: the melody cannot land on a sour note.
constexpr std::array<int, 10> melodyNotes{65, 67, 69, 72, 74, 77, 79, 81, 84, 86};
// Offsets in beats from the start of the bar; a negative entry is an empty slot.
constexpr std::array<std::array<double, 4>, 4> rhythms{{
    {0, 1.5, 2, 3},
    {0, 2, -1, -1},
    {0, 1, 2.5, -1},
    {0.5, 1, 2, 3.5},
}};
// Indexes into Chord::notes, so each must stay within 0 to 3. Eight half-beat steps fill the bar.
constexpr std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};

// A soft held chord tone: two slightly detuned voices and a quiet octave, swelling in slowly.
Samples padNote(double freq, double hold) {
    constexpr double attack = 0.9;
    constexpr double release = 0.7;
    // The buffer outlasts the hold by six time constants: a 3 second bar gives 7.2 seconds, so
    // each chord fades beneath the next.
    Samples out = silence(hold + 6 * release);
    const double seconds = timeOf(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double swell = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
        const double fade = t < hold ? 1.0 : std::exp(-(t - hold) / release);
        // The exponential never reaches zero by itself, so the last 0.05 seconds are also ramped
        // down.
        const double end = std::min(1.0, (seconds - t) / 0.05);
        const double voices = std::sin(twoPi * freq * 0.998 * t) + std::sin(twoPi * freq * 1.002 * t) +
                              0.3 * std::sin(twoPi * 2 * freq * t);
        out[i] = float(swell * fade * end * voices);
    }
    return out;
}

}  // namespace

Samples music() {
    Samples out = silence(rounds * progression.size() * bar);
    Noise noise(100);
    std::size_t melodyStep = 4;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t b = 0; b < progression.size(); ++b) {
            const Chord& chord = progression[b];
            const double start = (round * progression.size() + b) * bar;
            for (int note : chord.notes) {
                addLooped(out, padNote(pitchOf(note), bar), start, 0.05);
            }
            addLooped(out, tone(pitchOf(chord.bass), 2.4, 0.03, 0.9, 1, 0.6), start, 0.25);
            addLooped(out, tone(pitchOf(chord.bass + 7), 2.4, 0.03, 0.9, 1, 0.6), start + 2 * beat, 0.18);
            for (std::size_t step = 0; step < arpeggio.size(); ++step) {
                const Samples pluck = tone(pitchOf(chord.notes[arpeggio[step]] + 12), 1.2, 0.005, 0.35, 1, 1.0);
                const double at = start + step * beat / 2;
                addLooped(out, pluck, at, 0.07);
                // The echo comes 1.125 seconds later, exactly three arpeggio steps, so it stays on
                // the rhythmic grid.
                addLooped(out, pluck, at + 1.5 * beat, 0.02);
            }
            if (round == 0 && b < 2) {
                continue;  // the melody joins after two bars of accompaniment
            }
            // next() stays below 1, so the index is 0 to 3.
            for (double offset : rhythms[std::size_t(noise.next() * rhythms.size())]) {
                if (offset < 0) {
                    continue;
                }
                const int move = int(noise.next() * 5) - 2;
                // A move is -2 to 2 places in the scale. The sum is clamped as an int because an
                // unsigned index would wrap below zero.
                melodyStep = std::size_t(std::clamp(int(melodyStep) + move, 0, int(melodyNotes.size()) - 1));
                const Samples note = tone(pitchOf(melodyNotes[melodyStep]), 2.0, 0.02, 0.7, 2.0, 0.5);
                addLooped(out, note, start + offset * beat, 0.16);
                addLooped(out, note, start + (offset + 1.5) * beat, 0.05);
            }
        }
    }
    return out;
}

}  // namespace fr::synth
