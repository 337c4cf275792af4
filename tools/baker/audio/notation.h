#pragma once

#include <map>
#include <string>
#include <vector>

#include "score.h"
#include "words.h"

namespace redoubt {

/// Frequencies; the first is the bass.
using Chord = std::vector<double>;

/// One line of music. Its times are steps, sixteen to the bar.
class Phrase {
public:
    struct Event {
        double start;
        double length;
        double strength;
        std::string name;
    };

    /// Appends notes ("D5:4 F5 -:8 |"), or the hits of a drum ("x...o.x.X...x..."). Throws for a bar of wrong length.
    void Append(Words words);

    double Length() const { return length; }
    /// The events, repeated to fill `steps`.
    std::vector<Event> Repeated(double steps) const;

private:
    void AppendHits(const std::string& hits);

    std::vector<Event> events;
    double length = 0;
    double noteLength = 16;
};

/// Some bars in which instruments play over a row of chords. It is as long as its longest line.
struct Section {
    double Length() const;

    /// Gives the score's instruments their notes, from `firstStep` on.
    void Play(double firstStep, const std::map<std::string, Chord>& knownChords, Score& score) const;

    /// By instrument, and the chords under the name "chords".
    std::map<std::string, Phrase> lines;
};

double StepSeconds(const Score& score);

}  // namespace redoubt
