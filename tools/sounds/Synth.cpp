/*
 * Implements the signal chain that sounds are built from: envelopes and oscillators fill fresh
 * buffers, filters colour them, and the mixing functions add them into a longer one. Times are
 * given in seconds and turned into sample positions through rate. Noise and Biquad carry state
 * from call to call, so the order of calls changes their output; the other functions depend on
 * their arguments alone.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fr::synth {

constexpr double twoPi = 2 * std::numbers::pi;

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f);
}

double timeOf(std::size_t index) {
    return double(index) / rate;
}

// start must not be negative, as it becomes an unsigned position.
void add(Samples& into, const Samples& part, double start, double gain) {
    const std::size_t first = static_cast<std::size_t>(std::lround(start * rate));
    for (std::size_t i = 0; i < part.size() && first + i < into.size(); ++i) {
        into[first + i] += float(gain * part[i]);
    }
}

void addLooped(Samples& into, const Samples& part, double start, double gain) {
    const std::size_t first = static_cast<std::size_t>(std::lround(start * rate));
    for (std::size_t i = 0; i < part.size(); ++i) {
        // A part longer than the buffer wraps repeatedly and piles up on itself. The buffer must
        // not be empty when part has samples, since its size is the divisor.
        into[(first + i) % into.size()] += float(gain * part[i]);
    }
}

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer is left alone, which avoids dividing by zero.
    if (loudest > 0) {
        for (float& s : samples) {
            s = float(s * peak / loudest);
        }
    }
}

void fadeOut(Samples& samples, double seconds) {
    const std::size_t fall = std::min(samples.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < fall; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, the one before it by
        // 1/fall.
        samples[samples.size() - 1 - i] *= float(double(i) / double(fall));
    }
}

Samples normalised(Samples samples, double peak) {
    normalise(samples, peak);
    return samples;
}

// Xorshift can never leave a state of zero; adding 1 gives seed 0 the state 1.
Noise::Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}

double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 4294967296.0;
}

Biquad::Biquad(Pass pass, double freq, double q) : pass_(pass) {
    tune(freq, q);
}

void Biquad::tune(double freq, double q) {
    // The clamp keeps the frequency below half the sample rate, at 9922.5 Hz or less. q must be
    // above zero because it divides.
    const double w = twoPi * std::clamp(freq, 10.0, 0.45 * rate) / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    switch (pass_) {
    case Pass::low:
        // Dividing by a0 here lets operator() use the output unscaled. Low passes a constant
        // signal at full level, high and band block it.
        b0_ = b2_ = (1 - c) / 2 / a0;
        b1_ = (1 - c) / a0;
        break;
    case Pass::high:
        b0_ = b2_ = (1 + c) / 2 / a0;
        b1_ = -(1 + c) / a0;
        break;
    case Pass::band:
        b0_ = alpha / a0;
        b1_ = 0;
        b2_ = -alpha / a0;
        break;
    }
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::operator()(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move first, or both history slots would hold the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

double strike(double t, double attack, double tau) {
    if (t < 0) {
        return 0;
    }
    // With an attack of 0 the division is never reached and the sound starts at full level.
    return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}

double gate(double t, double length, double edge) {
    if (t < 0 || t > length) {
        return 0;
    }
    // Distance to the closer end shapes both slopes alike. If length is under twice edge, the
    // level never reaches 1.
    const double nearest = std::min(t, length - t);
    return nearest >= edge ? 1 : 0.5 - 0.5 * std::cos(std::numbers::pi * nearest / edge);
}

Samples tone(double freq, double seconds, double attack, double tau, double ratio, double index) {
    Samples out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double envelope = strike(t, attack, tau);
        // The envelope also scales the modulation, so the tone loses overtones as it gets quieter.
        const double modulation = index * envelope * std::sin(twoPi * freq * ratio * t);
        out[i] = float(envelope * std::sin(twoPi * freq * t + modulation));
    }
    fadeOut(out);
    return out;
}

Samples glide(double from, double to, double glideSeconds, double seconds, double attack, double tau) {
    Samples out = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double freq = from * std::pow(to / from, std::min(t / glideSeconds, 1.0));
        // Phase is accumulated because multiplying a changing frequency by t would bend the pitch
        // wrongly. Gliding from 200 to 800 Hz passes 400 Hz at half time.
        phase += twoPi * freq / rate;
        out[i] = float(strike(t, attack, tau) * std::sin(phase));
    }
    fadeOut(out);
    return out;
}

Samples burst(Noise& noise, double seconds, double tau) {
    Samples out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Takes one draw per sample, so changing the length shifts what the shared generator
        // yields afterwards.
        out[i] = float(noise.white() * std::exp(-timeOf(i) / tau));
    }
    fadeOut(out);
    return out;
}

Samples resonate(const Samples& excitation, std::span<const Mode> modes) {
    Samples out(excitation.size(), 0.0f);
    for (const Mode& mode : modes) {
        // Each mode gets its own filter with empty history, and all hear the same excitation side
        // by side. The ringing lasts only as long as the excitation buffer.
        Biquad body(Pass::band, mode.freq, mode.q);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += float(mode.gain * body(excitation[i]));
        }
    }
    fadeOut(out);
    return out;
}

Samples filtered(Samples samples, Pass pass, double freq, double q) {
    Biquad filter(pass, freq, q);
    for (float& s : samples) {
        s = filter(s);
    }
    return samples;
}

double pitchOf(int midiNote) {
    // Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace fr::synth
