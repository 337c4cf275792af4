/*
 * Renders an instrument's notes to a dry stereo track. For each note, layer and strike a
 * short-lived voice is made, which runs its detuned oscillators frame by frame through panning,
 * filters, drive and envelope, and adds the result to the track. One random generator is handed
 * through all voices, so the order of the loops decides what each of them draws.
 */
#include "synth.h"

#include <random>

namespace redoubt {
namespace {

constexpr double tau = 2 * std::numbers::pi;
/// Slides move once in this many frames.
constexpr std::size_t controlPeriod = 8;

/// The generator's numbers are the same everywhere, unlike those of the standard distributions.
double Unit(std::minstd_rand& random) {
    // The result is above 0 and at most 1, as this generator does not produce 0.
    return static_cast<double>(random()) / std::minstd_rand::max();
}

/// A falling saw whose jump is rounded off over one frame, which keeps it from aliasing.
double SmoothSaw(double phase, double step) {
    const double saw = 1 - 2 * phase;
    // On both sides of the jump the correction brings the value to 0: at phase 0 it is 1 - 1, and
    // just before phase 1 it is -1 + 1.
    if (phase < step) return saw - (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return saw + (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return saw;
}

/// One of a layer's detuned voices.
struct Oscillator {
    double Next(const Layer& layer, double hertz, double fmDepth, std::minstd_rand& random) {
        // Turns per frame: 441 hertz is 0.01.
        const double step = hertz * detune / sampleRate;
        phase = Wrap(phase + step);
        fmPhase = Wrap(fmPhase + step * layer.fmRatio);
        // The depth is in radians and is divided by tau to shift the phase, which is counted in
        // turns.
        const double at = fmDepth > 0 ? Wrap(phase + fmDepth / tau * std::sin(tau * fmPhase)) : phase;
        switch (layer.wave) {
            case Wave::Sine: return std::sin(tau * at);
            // The quarter turn makes the triangle start at 0 and rise, as the sine does.
            case Wave::Triangle: return 1 - 4 * std::abs(Wrap(at + 0.25) - 0.5);
            case Wave::Saw: return SmoothSaw(at, step);
            // Two saws half a turn apart differ by 1 in one half of the turn and by -1 in the
            // other, and both edges stay rounded.
            case Wave::Square: return SmoothSaw(at, step) - SmoothSaw(Wrap(at + 0.5), step);
            case Wave::Noise: return 2 * Unit(random) - 1;
            case Wave::Crackle: return Pop(step, random);
        }
        return 0;
    }

    /// Bursts of noise of about a millisecond, at random moments, as many in a second as the pitch says.
    double Pop(double chance, std::minstd_rand& random) {
        // The chance is the step: at 441 hertz one frame in a hundred starts a burst on average. A
        // burst shrinks by 2% a frame, to about a third in 50 frames.
        popSize = Unit(random) < chance ? 0.5 + 1.5 * Unit(random) : popSize * 0.98;
        return popSize * (2 * Unit(random) - 1);
    }

    static double Wrap(double turns) { return turns - std::floor(turns); }

    double detune = 1;
    std::array<double, 2> gains{};
    double phase = 0, fmPhase = 0, popSize = 0;
};

/// One layer sounding one note.
class Voice {
public:
    Voice(const Layer& layer, const Note& note, std::minstd_rand& random)
        : layer(layer), note(note), length(layer.length.value_or(note.length)), random(random) {
        const int count = static_cast<int>(layer.voices);
        for (int i = 0; i < count; ++i) {
            // Spreads the voices evenly from -1 to 1. Three voices with a detune of 10 lie at -10,
            // 0 and 10 cents, and the same spread places them from left to right.
            const double spread = count > 1 ? 2.0 * i / (count - 1) - 1 : 0;
            oscillators.push_back({.detune = std::exp2(spread * layer.detune / 1200),
                                   .gains = PanGains(spread * 0.8),
                                   .phase = count > 1 ? Unit(random) : 0});
        }
    }

    void AddTo(Track& track, std::size_t first, double gain) {
        const std::size_t count = Frames(length + layer.release);
        track.resize(std::max(track.size(), first + count));
        // Voices out of step add up in power rather than in amplitude, hence the square root.
        gain /= std::sqrt(layer.voices);
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            // The first frame is included, so the pitch and the filters are set before they are
            // first used.
            if (i % controlPeriod == 0) MoveSlides(time);
            std::array<double, 2> sum{};
            for (Oscillator& oscillator : oscillators) {
                const double sample = oscillator.Next(layer, hertz, fmDepth, random);
                for (const int side : {0, 1}) sum[side] += sample * oscillator.gains[side];
            }
            const double level = gain * Envelope(time);
            for (const int side : {0, 1}) track[first + i][side] += static_cast<float>(level * Shape(sum[side], side));
        }
    }

private:
    void MoveSlides(double time) {
        hertz = (layer.pitch ? layer.pitch->At(time, length) : note.hertz) * layer.ratio.At(time, length);
        // Vibrato comes in after a moment, as a player's does.
        hertz *= std::exp2(layer.vibrato / 1200 * std::min(time / 0.3, 1.0) * std::sin(tau * layer.rate * time));
        fmDepth = layer.fm.At(time, length);
        for (const int side : {0, 1}) {
            // A start of 0 means that the filter is off. Shape makes the same test, and the two
            // must agree, or a filter would run untuned.
            if (layer.lowpass.from > 0) lowpass[side].Tune(layer.lowpass.At(time, length), layer.resonance);
            if (layer.bandpass.from > 0) bandpass[side].Tune(layer.bandpass.At(time, length), layer.resonance);
            if (layer.highpass.from > 0) highpass[side].Tune(layer.highpass.At(time, length), 0.7);
        }
    }

    double Shape(double sample, int side) {
        // The drive comes after the low-pass and band-pass, so it distorts what they let through,
        // and the high-pass then thins the result. Each side has its own filters because they
        // remember past samples.
        if (layer.lowpass.from > 0) sample = lowpass[side].Process(sample).low;
        if (layer.bandpass.from > 0) sample = bandpass[side].Process(sample).band;
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        return layer.highpass.from > 0 ? highpass[side].Process(sample).high : sample;
    }

    double Envelope(double time) const {
        double level = time < layer.attack ? time / layer.attack : 1;
        // The decay starts from 1 at the end of the attack, so there is no jump. Without a decay
        // the level stays at 1 and the sustain is ignored.
        if (layer.decay > 0 && time > layer.attack)
            level = std::lerp(layer.sustain, 1.0, std::exp((layer.attack - time) / layer.decay));
        // Halfway through the release a quarter of the level is left. The voice ends where this
        // reaches 0, and with a release of 0 no frame gets here.
        if (time > length) level *= std::pow(1 - (time - length) / layer.release, 2);
        if (layer.tremolo > 0) level *= 1 - layer.tremolo * (1 - std::cos(tau * layer.rate * time)) / 2;
        return level;
    }

    // The layer, the note and the generator are borrowed, so a voice must not outlive them.
    const Layer& layer;
    const Note& note;
    double length;
    std::minstd_rand& random;
    std::vector<Oscillator> oscillators;
    std::array<Filter, 2> lowpass, bandpass, highpass;
    double hertz = 0, fmDepth = 0;
};

}  // namespace

Track Synthesize(const Instrument& instrument) {
    Track track;
    // Seeded alike on every call, so an instrument sounds the same whatever else is in the score.
    std::minstd_rand random;
    for (const Note& note : instrument.notes) {
        for (const Layer& layer : instrument.layers) {
            // With repeat=3, every=0.1 and fade=0.5 the strikes come at 0, 0.1 and 0.2 seconds
            // with gains of 1, 0.5 and 0.25.
            for (int strike = 0; strike < layer.repeat; ++strike) {
                const double start = note.start + layer.start + strike * layer.every;
                Voice(layer, note, random)
                    .AddTo(track, Frames(start), note.strength * layer.gain * std::pow(layer.fade, strike));
            }
        }
    }
    return track;
}

}  // namespace redoubt
