#pragma once
// Building blocks of the sound synthesiser: sample buffers, seeded noise, filters, envelopes.
#include <cstdint>
#include <span>
#include <vector>

namespace fr::synth {

inline constexpr int rate = 22050;
using Samples = std::vector<float>;

Samples silence(double seconds);
double timeOf(std::size_t index);

// Mixes part in from start on; what falls past the end is dropped.
void add(Samples& into, const Samples& part, double start, double gain = 1.0);
// Mixes part in from start on; what falls past the end goes on from the beginning, so a
// looping track has no seam.
void addLooped(Samples& into, const Samples& part, double start, double gain = 1.0);
// Scales the buffer so its loudest sample has the given level.
void normalise(Samples& samples, double peak);
Samples normalised(Samples samples, double peak);
// Brings the last stretch down to zero, so a cut-off tail never clicks.
void fadeOut(Samples& samples, double seconds = 0.01);

// Small xorshift generator: the same seed gives the same sound on every build.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    double next();  // uniform in [0, 1)
    double white() { return 2 * next() - 1; }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint32_t state_;
};

enum class Pass { low, high, band };

// Second-order filter; tune() keeps its state, so a sweep runs without clicks.
class Biquad {
public:
    Biquad(Pass pass, double freq, double q = 0.707);
    void tune(double freq, double q = 0.707);
    float operator()(float x);

private:
    Pass pass_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear rise over attack, then an exponential decay with time constant tau.
double strike(double t, double attack, double tau);
// Soft rise over edge, hold, soft fall over edge, ending at length.
double gate(double t, double length, double edge);

// A tone whose modulator (ratio times the pitch) fades with the envelope: brass with ratio 1,
// bells with inharmonic ratios, a pure sine with index 0.
Samples tone(double freq, double seconds, double attack, double tau, double ratio = 1, double index = 0);
// A sine gliding exponentially from one pitch to another over glide seconds.
Samples glide(double from, double to, double glideSeconds, double seconds, double attack, double tau);
// Noise decaying with time constant tau: what a hit puts into a body.
Samples burst(Noise& noise, double seconds, double tau);

// One resonance of a struck body.
struct Mode {
    double freq;
    double q;
    double gain;
};
// Rings an excitation through the resonances of a body (wood, metal, stone).
Samples resonate(const Samples& excitation, std::span<const Mode> modes);
Samples filtered(Samples samples, Pass pass, double freq, double q = 0.707);

double pitchOf(int midiNote);

}  // namespace fr::synth
