/*
 * Turns written music into timed notes. A phrase collects events in steps as words are appended; a
 * section repeats its phrases to the length of the longest, finds the chord in force at each event
 * and adds notes in seconds to the score's instruments. The tempo is applied in that last step, so
 * it must be set before a section is played.
 */
#include "notation.h"

#include <algorithm>

#include "engine/core/text_tools.h"

namespace redoubt {
namespace {

constexpr double stepsPerBar = 16;
constexpr double stepsPerBeat = 4;
constexpr double usualStrength = 0.8;
/// The part of its length for which a note is held, so that repeated notes are told apart.
constexpr double heldFraction = 0.92;
/// What a drum hit plays on layers that have no pitch of their own.
const std::string hitNote = "A4";

/// A note's name, a voice of the chord (1 is its bass; each ' is an octave up), or * for all its voices but the bass.
Chord Frequencies(const std::string& name, const Chord* chord) {
    const bool isVoice = name.front() >= '1' && name.front() <= '9';
    if (!isVoice && name != "*") return {ReadHertz(name)};
    const std::size_t voice = isVoice ? name.front() - '1' : 0;
    // The check also refuses an empty chord for \"*\", which the next line needs in order to skip
    // the bass.
    if (!chord || voice >= chord->size()) throw std::runtime_error(fmt::format("there is no chord for \"{}\"", name));
    if (!isVoice) return {chord->begin() + 1, chord->end()};
    // Each ' doubles the frequency, so 2'' is the second voice at four times its pitch.
    return {(*chord)[voice] * std::exp2(std::ranges::count(name, '\''))};
}

}  // namespace

void Phrase::Append(Words words) {
    for (const std::string& word : words) {
        if (word == "|") {
            // A bar line takes no time. It only checks that the length so far is a multiple of 16
            // steps, so one at the very start passes too.
            if (std::fmod(length, stepsPerBar) == 0) continue;
            throw std::runtime_error(fmt::format("a bar ends after {} steps", std::fmod(length, stepsPerBar)));
        }
        // Tested before notes, so a word made only of these four characters is a row of hits.
        if (word.find_first_not_of("Xxo.") == std::string::npos) {
            AppendHits(word);
            continue;
        }
        const std::vector<std::string> parts = SplitText(word, ':');
        // A length stays in force for the words after it, also in later calls. In \"D5:4 F5 -:8
        // |\" the F5 takes 4 steps as well, and 4 + 4 + 8 fill the bar.
        if (parts.size() > 1) noteLength = ReadNumber(parts[1]);
        if (parts[0].empty() || noteLength <= 0) throw std::runtime_error(fmt::format("\"{}\" is not a note", word));
        if (parts[0] != "-") events.push_back({length, noteLength, usualStrength, parts[0]});
        length += noteLength;
    }
}

void Phrase::AppendHits(const std::string& hits) {
    for (const char hit : hits) {
        // One character is one step, and the note length in force for written notes is left alone.
        if (hit != '.') events.push_back({length, 1, hit == 'X' ? 1 : hit == 'x' ? usualStrength : 0.4, hitNote});
        ++length;
    }
}

std::vector<Phrase::Event> Phrase::Repeated(double steps) const {
    std::vector<Event> repeated;
    // A phrase of 16 steps fills 40 with rounds at 0, 16 and 32, and the last round keeps just the
    // events that start before 40. The test of the length keeps an empty phrase from looping
    // forever.
    for (double offset = 0; length > 0 && offset < steps; offset += length) {
        for (Event event : events) {
            event.start += offset;
            if (event.start < steps) repeated.push_back(event);
        }
    }
    return repeated;
}

double Section::Length() const {
    double longest = 0;
    for (const auto& [name, phrase] : lines) longest = std::max(longest, phrase.Length());
    return longest;
}

void Section::Play(double firstStep, const std::map<std::string, Chord>& knownChords, Score& score) const {
    // Sorted from late to early, so that lower_bound finds the latest chord that begins at or
    // before an event. With chords at 0 and 16, an event at 20 gets the one at 16.
    std::map<double, const Chord*, std::greater<>> chordSince;
    if (lines.contains("chords")) {
        for (const auto& event : lines.at("chords").Repeated(Length())) {
            chordSince[event.start] = &Named(knownChords, event.name, "chord");
        }
    }
    for (const auto& [name, phrase] : lines) {
        if (name == "chords") continue;
        Instrument& instrument = Named(score.instruments, name, "instrument");
        for (const Phrase::Event& event : phrase.Repeated(Length())) {
            const auto chord = chordSince.lower_bound(event.start);
            // Before the first chord there is none to pass, which matters only to names that refer
            // to a chord's voices.
            for (const double hertz : Frequencies(event.name, chord != chordSince.end() ? chord->second : nullptr)) {
                instrument.notes.push_back({.start = (firstStep + event.start) * StepSeconds(score),
                                            .length = event.length * heldFraction * StepSeconds(score),
                                            .hertz = hertz * std::exp2(instrument.octave),
                                            .strength = event.strength});
            }
        }
    }
}

// At tempo 120 a beat is 0.5 seconds and a step 0.125.
double StepSeconds(const Score& score) {
    return score.BeatSeconds() / stepsPerBeat;
}

}  // namespace redoubt
