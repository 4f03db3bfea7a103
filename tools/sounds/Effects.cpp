/*
 * Builds each sound as a buffer of samples computed from formulas, with no recordings. The helpers
 * make the raw material, such as knocks, creaks, grinding and swept noise; each public function
 * then brings its layers to chosen levels and mixes them into one buffer at their start times in
 * seconds. Sounds that use noise start it from a fixed seed. A Noise passed from helper to helper
 * is drawn from in turn, so adding or moving a layer also changes the ones after it.
 */
#include "Sounds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace fr::synth {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// A knock on a body: a short noise burst rung through its resonances.
Samples hit(Noise& noise, std::span<const Mode> body, double seconds, double hardness) {
    return resonate(burst(noise, seconds, hardness), body);
}

// A hinge's stick-slip: clicks at a drifting, jittery rate, rung through the door or lid.
Samples creak(std::uint32_t seed, double seconds, double rateFrom, double rateTo, std::span<const Mode> body) {
    Noise noise(seed);
    Samples clicks = silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const double t = timeOf(i);
        // The rate moves by equal ratios, not equal steps: from 45 to 120 it passes about 73
        // halfway. A slow wobble of 20 percent lies on top.
        const double hz = rateFrom * std::pow(rateTo / rateFrom, t / seconds) * (1 + 0.2 * std::sin(twoPi * 1.7 * t));
        // phase gathers the fraction of a click each sample is worth, so at 100 clicks a second
        // one falls about every 10 ms, give or take the jitter.
        phase += hz / rate * (1 + 0.3 * noise.white());
        if (phase >= 1) {
            // Taking off 1 instead of clearing keeps the overshoot, so rounding to whole samples
            // does not slow the rate.
            phase -= 1;
            clicks[i] = float(gate(t, seconds, 0.12) * noise.between(0.5, 1.0));
        }
    }
    return resonate(clicks, body);
}

// Stone sliding on stone: band-limited noise in rough grains, with grit cracking on top.
Samples grind(std::uint32_t seed, double seconds, double low, double high, double grainsPerSecond) {
    Noise noise(seed);
    Samples rough = silence(seconds);
    Samples grit = silence(seconds);
    Biquad lowCut(Pass::high, low);
    Biquad highCut(Pass::low, high);
    Biquad gritBody(Pass::band, 2600, 2);
    double grain = 0;
    double target = 0;
    for (std::size_t i = 0; i < rough.size(); ++i) {
        // The chance per sample is set so that the grains average the number asked for: at 25 a
        // second, a new target comes about every 40 ms.
        if (noise.next() < grainsPerSecond / rate) {
            target = noise.between(0.15, 1.0);
        }
        // Closes 0.4 percent of the gap per sample, about two thirds of it in 250 samples, so the
        // loudness slides to each target without a jump.
        grain += (target - grain) * 0.004;
        const double envelope = gate(timeOf(i), seconds, 0.08);
        rough[i] = float(envelope * grain * highCut(lowCut(float(noise.white()))));
        // About 80 cracks a second. The zeros between them still go through gritBody, which lets
        // each crack ring on.
        const double crack = noise.next() < 80.0 / rate ? noise.white() : 0.0;
        grit[i] = float(envelope * gritBody(float(crack)));
    }
    // The two layers are levelled apart, so their balance does not hang on how loud the random
    // draws came out.
    Samples out = normalised(rough, 0.8);
    add(out, normalised(grit, 0.25), 0);
    return out;
}

// A latch or handle: a bright metallic tick.
Samples latch(Noise& noise, double pitch) {
    // The upper modes are not whole multiples of the pitch, which makes it ring as metal and not
    // as a note: 2400 gives 3912 and 5784.
    const std::array<Mode, 3> metal{{{pitch, 60, 1.0}, {pitch * 1.63, 70, 0.6}, {pitch * 2.41, 70, 0.4}}};
    return hit(noise, metal, 0.08, 0.0008);
}

// Something heavy coming to rest: a falling low tone and a dull knock.
Samples thud(Noise& noise, double pitch, double seconds) {
    // The tone drops to 55 percent of its pitch, so 60 falls to 33.
    Samples out = normalised(glide(pitch, pitch * 0.55, 0.08, seconds, 0.002, seconds / 6), 0.7);
    add(out, normalised(filtered(burst(noise, seconds, 0.015), Pass::low, 600), 0.4), 0);
    return out;
}

// Noise whose low-pass cutoff follows a curve: whooshes, blasts, rumbles.
template <typename Cutoff, typename Envelope>
Samples sweptNoise(Noise& noise, double seconds, Cutoff cutoff, Envelope envelope) {
    Samples out = silence(seconds);
    // Two low-pass filters in a row cut more steeply than one. Both keep state, so samples must
    // pass through them in order.
    Biquad first(Pass::low, cutoff(0.0), 0.7);
    Biquad second(Pass::low, cutoff(0.0), 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // Retuning every 32 samples follows the curve closely enough and saves working out the
        // filters for each sample.
        if (i % 32 == 0) {
            first.tune(cutoff(t), 0.7);
            second.tune(cutoff(t), 0.7);
        }
        out[i] = float(envelope(t) * second(first(float(noise.white()))));
    }
    return out;
}

}  // namespace

Samples click() {
    Noise noise(1);
    const std::array<Mode, 2> body{{{1400, 6, 1.0}, {2900, 5, 0.5}}};
    Samples out = silence(0.12);
    add(out, normalised(filtered(hit(noise, body, 0.03, 0.0012), Pass::low, 3500), 0.8), 0);
    add(out, normalised(tone(1100, 0.06, 0.0005, 0.01, 1, 0), 0.3), 0);
    return out;
}

Samples take() {
    Noise noise(2);
    Samples out = normalised(glide(420, 900, 0.1, 0.3, 0.004, 0.07), 0.8);
    // Twice the glide's starting pitch, entering 20 ms after it.
    add(out, normalised(tone(840, 0.3, 0.004, 0.05, 1, 0), 0.15), 0.02);
    add(out, normalised(filtered(burst(noise, 0.08, 0.02), Pass::band, 3000, 1.2), 0.25), 0);
    return out;
}

Samples place() {
    Noise noise(3);
    const std::array<Mode, 2> wood{{{300, 10, 1.0}, {720, 12, 0.6}}};
    // thud makes the buffer itself, so its 0.4 seconds set the length of the whole sound.
    Samples out = thud(noise, 170, 0.4);
    add(out, normalised(hit(noise, wood, 0.2, 0.003), 0.35), 0);
    return out;
}

Samples win() {
    Samples out = silence(1.9);
    const std::array<int, 3> rise{72, 76, 79};
    for (std::size_t i = 0; i < rise.size(); ++i) {
        // The notes start 0.14 apart but last 0.3, so each one overlaps the next.
        add(out, tone(pitchOf(rise[i]), 0.3, 0.02, 0.12, 1, 2.2), 0.14 * double(i), 0.55);
    }
    // The top note enters after the three rising ones, which start at 0, 0.14 and 0.28; 0.44 +
    // 1.46 fills the 1.9 seconds exactly.
    add(out, tone(pitchOf(84), 1.46, 0.02, 0.4, 1, 2.6), 0.44, 0.6);
    // The same three notes return together as a quieter chord under the top one.
    for (int note : rise) {
        add(out, tone(pitchOf(note), 1.46, 0.04, 0.45, 1, 1.2), 0.44, 0.25);
    }
    return out;
}

Samples ok() {
    Samples out = silence(0.8);
    add(out, tone(pitchOf(88), 0.8, 0.002, 0.22, 3.5, 1.2), 0, 0.6);
    // Shorter by its own delay, so both notes end together at 0.8.
    add(out, tone(pitchOf(95), 0.71, 0.002, 0.25, 3.5, 1.0), 0.09, 0.6);
    return out;
}

Samples woodenDoor() {
    const std::array<Mode, 4> door{{{210, 25, 1.0}, {470, 30, 0.8}, {980, 35, 0.5}, {1750, 30, 0.3}}};
    Samples out = silence(1.7);
    add(out, creak(6, 1.55, 45, 120, door), 0.05);
    return out;
}

Samples takeSomeItems() {
    Noise noise(7);
    Samples out = silence(0.6);
    const std::array<double, 5> times{0.0, 0.06, 0.15, 0.21, 0.33};
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double pitch = noise.between(1500, 3000);
        const std::array<Mode, 2> item{{{pitch, noise.between(20, 60), 1.0}, {pitch * noise.between(1.4, 2.2), 40, 0.5}}};
        // Each item is softer than the one before, from 0.8 down to 0.4.
        add(out, normalised(hit(noise, item, 0.15, 0.001), 0.8 - 0.1 * double(i)), times[i]);
    }
    Samples rustle = silence(0.45);
    for (std::size_t i = 0; i < rustle.size(); ++i) {
        // The last factor swings between 0 and 1 nine times a second, which breaks the noise into
        // rustles.
        rustle[i] = float(gate(timeOf(i), 0.45, 0.1) * noise.white() * (0.5 + 0.5 * std::sin(twoPi * 9 * timeOf(i))));
    }
    add(out, normalised(filtered(rustle, Pass::band, 3500, 1), 0.2), 0);
    return out;
}

Samples stoneGrinding() {
    Samples out = silence(1.2);
    add(out, grind(8, 1.1, 180, 1400, 25), 0.02);
    return out;
}

Samples stoneDoor() {
    Noise noise(9);
    // A steady 110 Hz cutoff leaves a rumble. It is gated to 2.0 seconds, but the buffer runs to
    // 2.45 to hold the closing thud, which starts at 1.98 and lasts 0.45.
    Samples out = sweptNoise(
        noise, 2.45, [](double) { return 110.0; },
        [](double t) { return gate(t, 2.0, 0.4) * (1 + 0.3 * std::sin(twoPi * 2.5 * t)); });
    // Levelled before the other layers go in, so that they are mixed against a known loudness.
    normalise(out, 0.8);
    add(out, grind(10, 2.0, 120, 700, 12), 0, 0.45);
    add(out, normalised(thud(noise, 60, 0.45), 0.9), 1.98);
    return out;
}

Samples metalScrape() {
    Noise noise(11);
    Samples out = silence(0.95);
    const std::array<Mode, 3> blade{{{2100, 40, 1.0}, {3300, 45, 0.7}, {5100, 50, 0.5}}};
    std::array<Biquad, 3> rings{Biquad(Pass::band, 2100, 40), Biquad(Pass::band, 3300, 45), Biquad(Pass::band, 5100, 50)};
    double grip = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        if (i % 32 == 0) {
            // The resonances climb by 30 percent over the first 0.6 seconds and then hold, taking
            // the lowest from 2100 to 2730.
            const double sweep = 1 + 0.3 * std::min(t / 0.6, 1.0);
            for (std::size_t m = 0; m < rings.size(); ++m) {
                rings[m].tune(blade[m].freq * sweep, blade[m].q);
            }
            // A new grip every 32 samples roughens the scrape, as if the blade caught and slipped.
            grip = noise.between(0.4, 1.0);
        }
        const float drive = float(gate(t, 0.65, 0.05) * grip * noise.white());
        for (std::size_t m = 0; m < rings.size(); ++m) {
            out[i] += float(blade[m].gain * rings[m](drive));
        }
    }
    normalise(out, 0.7);
    // 2730 is where the lowest resonance ended its climb, so this tone carries on from the scrape
    // as it dies away.
    add(out, tone(2730, 0.33, 0.002, 0.1, 1.47, 0.3), 0.62, 0.35);
    return out;
}

Samples openChest() {
    Noise noise(12);
    const std::array<Mode, 3> lid{{{260, 20, 1.0}, {590, 25, 0.7}, {1300, 25, 0.4}}};
    Samples out = silence(1.2);
    add(out, normalised(latch(noise, 2400), 0.5), 0);
    // The creak slows from 70 to 35 clicks a second and ends at 0.68, before the lid lands at
    // 0.75.
    add(out, normalised(creak(13, 0.6, 70, 35, lid), 0.7), 0.08);
    add(out, thud(noise, 140, 0.4), 0.75);
    return out;
}

Samples stoneBroken() {
    Noise noise(14);
    Samples out = silence(0.3);
    add(out, normalised(filtered(burst(noise, 0.05, 0.006), Pass::band, 1700, 0.9), 0.8), 0);
    add(out, normalised(glide(130, 80, 0.05, 0.15, 0.001, 0.035), 0.5), 0);
    for (int i = 0; i < 7; ++i) {
        const Samples tick = filtered(burst(noise, 0.03, 0.003), Pass::band, noise.between(2200, 4500), 4);
        // Seven chips at random moments, from 0.45 down to 0.21 in level. The latest start, 0.22,
        // plus 0.03 of length still fits in the 0.3 seconds.
        add(out, normalised(tick, 0.45 - 0.04 * i), noise.between(0.03, 0.22));
    }
    // Filtering the finished mix dulls the crack, the tone and the chips alike.
    return filtered(out, Pass::low, 6000);
}

Samples openDoor() {
    Noise noise(15);
    const std::array<Mode, 4> door{{{330, 25, 1.0}, {760, 30, 0.7}, {1500, 30, 0.5}, {2600, 25, 0.3}}};
    Samples out = silence(1.3);
    add(out, normalised(latch(noise, 3100), 0.5), 0);
    add(out, normalised(latch(noise, 2700), 0.4), 0.1);
    add(out, normalised(creak(16, 0.7, 110, 160, door), 0.6), 0.15);
    // The cutoff opens from 300 to 900 over the second, so the air brightens as the door swings.
    const Samples air = sweptNoise(
        noise, 1.0, [](double t) { return 300 + 600 * t; }, [](double t) { return gate(t, 1.0, 0.35); });
    add(out, normalised(air, 0.45), 0.2);
    return out;
}

Samples screwdriver() {
    Noise noise(17);
    Samples out = silence(0.8);
    const std::array<Mode, 3> ratchet{{{3600, 30, 1.0}, {5400, 30, 0.6}, {1100, 10, 0.5}}};
    for (int i = 0; i < 10; ++i) {
        // Strong and weak clicks alternate, so the ratchet does not sound like one click repeated.
        const double level = i % 2 == 0 ? 0.7 : 0.5;
        add(out, normalised(hit(noise, ratchet, 0.03, 0.0008), level), 0.03 + 0.07 * i + noise.between(0, 0.008));
    }
    Samples scrape = silence(0.75);
    for (std::size_t i = 0; i < scrape.size(); ++i) {
        scrape[i] = float(gate(timeOf(i), 0.75, 0.05) * noise.white());
    }
    add(out, normalised(filtered(scrape, Pass::band, 4200, 3), 0.08), 0.02);
    return out;
}

Samples leverSwitch() {
    Noise noise(18);
    Samples out = silence(0.5);
    Samples slide = silence(0.13);
    for (std::size_t i = 0; i < slide.size(); ++i) {
        // The noise grows from nothing over 0.13 seconds, leading up to the knock at 0.14.
        slide[i] = float(timeOf(i) / 0.13 * noise.white());
    }
    add(out, normalised(filtered(slide, Pass::band, 1200, 2), 0.3), 0);
    const std::array<Mode, 3> arm{{{240, 40, 1.0}, {610, 40, 0.6}, {1450, 30, 0.4}}};
    add(out, normalised(hit(noise, arm, 0.3, 0.002), 0.85), 0.14);
    // A shorter, weaker knock on the same arm, heard as its rebound.
    add(out, normalised(hit(noise, arm, 0.2, 0.001), 0.3), 0.24);
    return out;
}

Samples puzzleButton() {
    Noise noise(19);
    Samples out = silence(0.22);
    add(out, tone(820, 0.1, 0.0008, 0.03, 2.76, 0.8), 0, 0.8);
    // The lower tone starts just as the first one's 0.1 seconds are over.
    add(out, tone(620, 0.1, 0.0008, 0.025, 2.76, 0.6), 0.1, 0.5);
    add(out, normalised(filtered(burst(noise, 0.01, 0.001), Pass::high, 2000), 0.3), 0);
    return out;
}

Samples buttonClick() {
    Noise noise(20);
    const std::array<Mode, 2> press{{{3200, 8, 1.0}, {5200, 6, 0.6}}};
    const std::array<Mode, 2> release{{{3800, 8, 1.0}, {6100, 6, 0.6}}};
    Samples out = silence(0.15);
    add(out, normalised(hit(noise, press, 0.04, 0.0006), 0.8), 0);
    add(out, normalised(tone(650, 0.03, 0.0005, 0.008, 1, 0), 0.3), 0);
    // The release follows 75 ms after the press, softer and with higher modes, so the two halves
    // of the click can be told apart.
    add(out, normalised(hit(noise, release, 0.04, 0.0005), 0.5), 0.075);
    return out;
}

Samples morseBeep() {
    Samples out = silence(0.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // The gate is given 0.16 of the 0.2 seconds, which leaves a gap before a beep played
        // straight after.
        out[i] = float(gate(t, 0.16, 0.006) * std::sin(twoPi * 750 * t));
    }
    return out;
}

Samples shimmer() {
    Noise noise(21);
    Samples out = silence(1.9);
    const std::array<int, 11> steps{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double start = 0.06 * double(i);
        // Each note is shortened by its start, so all of them end at 1.9: the last begins at 0.6
        // and lasts 1.3.
        add(out, tone(pitchOf(81 + steps[i]), 1.9 - start, 0.003, 0.35, 2.0, 0.6), start, 0.3);
    }
    Samples sparkle = silence(1.9);
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        sparkle[i] = float(strike(timeOf(i), 0.4, 0.4) * noise.white());
    }
    add(out, normalised(filtered(sparkle, Pass::high, 6000), 0.12), 0);
    // A soft note 12 steps below the first of the run, held under the whole sound.
    add(out, tone(pitchOf(69), 1.9, 0.5, 0.6, 1, 0), 0, 0.2);
    return out;
}

Samples explosion() {
    Noise noise(22);
    // The cutoff falls from 3000 towards 150 and is near 1200 after 0.35 seconds, so the blast
    // starts bright and soon turns dull.
    Samples out = sweptNoise(
        noise, 2.4, [](double t) { return 150 + 2850 * std::exp(-t / 0.35); },
        [](double t) { return strike(t, 0.004, 0.55); });
    normalise(out, 0.7);
    add(out, normalised(glide(70, 32, 0.6, 2.4, 0.003, 0.35), 0.6), 0);
    add(out, normalised(filtered(burst(noise, 0.08, 0.012), Pass::high, 800), 0.4), 0);
    // A second, separate stretch of noise with a fixed low cutoff and a slower onset, so that it
    // swells behind the blast.
    const Samples rumble = sweptNoise(
        noise, 2.4, [](double) { return 90.0; }, [](double t) { return strike(t, 0.15, 0.8); });
    add(out, normalised(rumble, 0.35), 0);
    return out;
}

}  // namespace fr::synth
