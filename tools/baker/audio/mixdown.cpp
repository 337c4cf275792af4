/*
 * Turns a score into a finished stereo track. Each instrument is synthesized alone, scaled by its
 * measured loudness, and added to the dry mix and to the shared feeds of the echo and the reverb.
 * The sum then loses its rumble, is folded into a loop if the score has one, and gets a single
 * gain and a soft limit. The order matters: the last loudness is measured on what will be heard,
 * with the loop's tail already in place.
 */
#include "mixdown.h"

#include <stdexcept>

#include "synth.h"

namespace redoubt {
namespace {

/// About the time over which the ear sums a short sound.
constexpr double loudnessWindow = 0.15;
constexpr double echoFeedback = 0.35;
// Two bounces multiply the level by 0.6 * 0.35 = 0.21, so the seventh repeat is at about 0.009 of
// the first, some 41 dB down, and the track can end there.
constexpr int audibleEchoes = 7;

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// The level of the loudest `seconds`, discounting the deep bass as ears and small speakers do.
double Loudness(const Track& track, double seconds) {
    std::array<Filter, 2> filters;
    for (Filter& filter : filters) filter.Tune(70, 0.5);
    const std::size_t window = Frames(seconds);
    // Running sums, so that the energy of any window is one subtraction. While fewer frames than
    // the window have passed, the subtracted entry is the leading 0.
    std::vector<double> energy{0};
    double loudest = 0;
    for (const Frame& frame : track) {
        const double left = filters[0].Process(frame[0]).high;
        const double right = filters[1].Process(frame[1]).high;
        energy.push_back(energy.back() + (left * left + right * right) / 2);
        loudest = std::max(loudest, energy.back() - energy[energy.size() - std::min(energy.size(), window + 1)]);
    }
    if (!(loudest > 0)) throw std::runtime_error("nothing sounds");
    // Divides by the whole window even if the track is shorter, so a sound that fills half of it
    // counts as 3 dB quieter.
    return std::sqrt(loudest / static_cast<double>(window));
}

// A pan of 0 leaves both sides at gain 1. The sum grows to hold the part and is not cut when the
// part is shorter.
void Add(Track& sum, const Track& part, double gain, double pan = 0) {
    sum.resize(std::max(sum.size(), part.size()));
    const std::array<double, 2> gains = PanGains(pan);
    for (std::size_t i = 0; i < part.size(); ++i) {
        for (const int side : {0, 1}) sum[i][side] += static_cast<float>(part[i][side] * gains[side] * gain);
    }
}

/// Dips on each beat, to make room for the bass drum.
void Duck(Track& track, double depth, double beatSeconds) {
    for (std::size_t i = 0; i < track.size(); ++i) {
        const double phase = std::fmod(static_cast<double>(i) / sampleRate / beatSeconds, 1);
        // The dip opens over the first 2% of the beat, which avoids a click, and then closes: its
        // factor is about 0.92 at 2% and 0.06 at half a beat.
        const double dip = std::min(phase / 0.02, 1.0) * std::pow(1 - phase, 4);
        for (float& sample : track[i]) sample *= static_cast<float>(1 - depth * dip);
    }
}

/// Repeats that grow duller as they bounce from side to side.
Track Echo(const Track& input, double seconds) {
    if (input.empty()) return {};
    const std::size_t delay = Frames(seconds);
    Track output(input.size() + delay * audibleEchoes);
    Filter dull;
    dull.Tune(3500, 0.6);
    // Writes one delay ahead of where it reads, so output[i] is already complete. The input enters
    // on the left, the right repeats the left, and the left takes the right back in through the
    // filter.
    for (std::size_t i = 0; i + delay < output.size(); ++i) {
        const double dry = i < input.size() ? input[i][0] + input[i][1] : 0;
        output[i + delay] = {static_cast<float>(dull.Process(dry / 2 + output[i][1] * echoFeedback).low),
                             output[i][0] * 0.6F};
    }
    return output;
}

/// Eight delay lines that all feed each other and lose their highs on the way.
Track Reverb(const Track& input, double seconds) {
    if (input.empty()) return {};
    struct Line {
        std::vector<double> samples;
        double feedback;
        double dulled = 0;
    };
    std::vector<Line> lines;
    // Prime lengths keep the lines from repeating in step. The feedback makes each line lose 60 dB
    // in the given time: 887 frames at 1.2 seconds lose about 1 dB a pass, a factor of 0.89.
    for (const int length : {887, 1153, 1433, 1709, 2063, 2389, 2777, 3251}) {
        lines.push_back({std::vector<double>(length), FromDecibels(-60.0 * length / sampleRate / seconds)});
    }
    Filter thin;
    thin.Tune(200, 0.6);
    Track output(input.size() + Frames(seconds));
    for (std::size_t i = 0; i < output.size(); ++i) {
        const double dry = thin.Process(i < input.size() ? input[i][0] + input[i][1] : 0).high / 2;
        double sum = 0;
        // Reads the oldest sample of every line through a one-pole low-pass. All lines must be
        // read before the next loop overwrites those slots.
        for (Line& line : lines)
            sum += line.dulled += 0.6 * (line.samples[i % line.samples.size()] * line.feedback - line.dulled);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const double sign = n & 2 ? -1 : 1;
            // Taking a quarter of the sum from each of the eight lines keeps their total energy
            // unchanged, so only the feedback and the dulling make the sound die away.
            const double mixed = lines[(n + 3) % lines.size()].dulled - 2 * sum / static_cast<double>(lines.size());
            lines[n].samples[i % lines[n].samples.size()] = mixed + sign * dry;
            output[i][n & 1] += static_cast<float>(lines[n].dulled * 0.4);
        }
    }
    return output;
}

void RemoveRumble(Track& track) {
    for (const int side : {0, 1}) {
        Filter filter;
        filter.Tune(28, 0.7);
        for (Frame& frame : track) frame[side] = static_cast<float>(filter.Process(frame[side]).high);
    }
}

/// Lays what rings on past the loop's end over its beginning, so that the seam is like any other moment.
void WrapAround(Track& track, std::size_t length) {
    if (length == 0) throw std::runtime_error("the loop is empty");
    // The remainder lets a tail go round more than once: in a loop of 100 frames, frame 250 is
    // added to frame 50. A track shorter than the loop is padded with silence below.
    for (std::size_t i = length; i < track.size(); ++i) {
        for (const int side : {0, 1}) track[i % length][side] += track[i][side];
    }
    track.resize(length);
}

void TrimAndFadeOut(Track& track) {
    const double silence = FromDecibels(-54);
    while (!track.empty() && std::abs(track.back()[0]) + std::abs(track.back()[1]) < silence) track.pop_back();
    // The last 10 ms, or the whole track if that is shorter, fall in a straight line to exactly 0
    // at the last frame.
    const std::size_t fade = std::min(Frames(0.01), track.size());
    for (std::size_t i = 0; i < fade; ++i) {
        for (float& sample : track[track.size() - 1 - i]) sample *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

/// Leaves all but the peaks as they are, and rounds those off.
float SoftClip(double sample) {
    constexpr double knee = 0.55;
    constexpr double room = 0.3;
    // The curve leaves the knee at slope 1, so there is no kink, and it stays within 0.55 + 0.3 =
    // 0.85. An input of 1.0 comes out at about 0.82.
    const double excess = std::abs(sample) - knee;
    return static_cast<float>(excess <= 0 ? sample : std::copysign(knee + room * std::tanh(excess / room), sample));
}

Track MixInstruments(const Score& score) {
    Track mix;
    Track toEcho;
    Track toReverb;
    for (const auto& [name, instrument] : score.instruments) {
        // An instrument without notes would make Loudness throw.
        if (instrument.notes.empty()) continue;
        Track part = Synthesize(instrument);
        // Measured before the ducking, so that a deep duck does not raise the instrument's gain.
        const double gain = FromDecibels(instrument.level) / Loudness(part, loudnessWindow);
        if (instrument.duck > 0) Duck(part, instrument.duck, score.BeatSeconds());
        Add(mix, part, gain, instrument.pan);
        if (instrument.echo > 0) Add(toEcho, part, gain * instrument.echo);
        if (instrument.reverb > 0) Add(toReverb, part, gain * instrument.reverb);
    }
    // Three quarters of a beat are three steps, 0.375 seconds at tempo 120.
    Add(mix, Echo(toEcho, score.BeatSeconds() * 0.75), 1);
    Add(mix, Reverb(toReverb, score.room), 1);
    return mix;
}

}  // namespace

Track MixDown(const Score& score) {
    Track mix = MixInstruments(score);
    RemoveRumble(mix);
    if (score.loopLength) WrapAround(mix, Frames(*score.loopLength));
    // A loop is measured over its whole length, a single sound by its loudest moment. The soft
    // clipping comes after the gain, so loud peaks can bring the result slightly below the target.
    const double gain = FromDecibels(score.loudness) / Loudness(mix, score.loopLength.value_or(loudnessWindow));
    for (Frame& frame : mix) frame = {SoftClip(frame[0] * gain), SoftClip(frame[1] * gain)};
    if (!score.loopLength) TrimAndFadeOut(mix);
    return mix;
}

}  // namespace redoubt
