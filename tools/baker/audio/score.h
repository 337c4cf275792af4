#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a source in content/audio describes. The README there explains each setting.

namespace redoubt {

/// A value that moves from `from` to `to`: evenly by ratio over a layer's length, or, given a `time`, quickly at
/// first with that time constant.
struct Slide {
    double At(double seconds, double length) const {
        if (from == to) return from;
        if (time > 0) return to + (from - to) * std::exp(-seconds / time);
        return from * std::pow(to / from, std::fmin(seconds / length, 1));
    }

    double from = 0;
    double to = 0;
    double time = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

/// One source of sound with its filters and envelope. Times are seconds and frequencies hertz.
struct Layer {
    Wave wave = Wave::Sine;
    /// Left out, these two are the note's.
    std::optional<Slide> pitch;
    std::optional<double> length;
    Slide ratio{1, 1};

    double start = 0, repeat = 1, every = 0, fade = 1;
    double gain = 1, attack = 0.002, decay = 0, sustain = 0, release = 0.02;
    double voices = 1, detune = 0;
    double fmRatio = 1;
    Slide fm;
    double vibrato = 0, tremolo = 0, rate = 5.5;
    double drive = 0, resonance = 0.7;
    Slide lowpass, highpass, bandpass;
};

struct Note {
    double start = 0;
    double length = 0;
    double hertz = 440;
    double strength = 1;
};

/// Layers that sound together for each note, and their place in the mix.
struct Instrument {
    std::vector<Layer> layers;
    std::vector<Note> notes;
    double level = 0, pan = 0, octave = 0;
    double reverb = 0, echo = 0, duck = 0;
};

struct Score {
    double BeatSeconds() const { return 60 / tempo; }

    std::map<std::string, Instrument> instruments;
    double tempo = 120;
    double loudness = -20;
    /// Seconds for the reverberation to die away.
    double room = 1.2;
    /// Set for music that goes round: what rings on past this time is heard at the beginning.
    std::optional<double> loopLength;
};

}  // namespace redoubt
