/*
 * Builds a score line by line, with the first word of a line choosing what the rest means. The
 * reader remembers the current instrument and section, so layers and phrases belong to what was
 * last begun. Names must be declared before the lines that use them, and the tempo must be set
 * before a play line, which turns steps into seconds at once. One reader serves all the files, so
 * a later file can build on an earlier one.
 */
#include "score_reader.h"

#include <fstream>
#include <set>
#include <variant>

#include "engine/core/text_tools.h"
#include "notation.h"

namespace redoubt {
namespace {

// Maps a setting's name to the member it fills. The variant covers the kinds of member in use, so
// a new setting of such a kind needs only an entry in a table.
template <class T>
using Settings =
    std::map<std::string, std::variant<double T::*, Slide T::*, std::optional<double> T::*, std::optional<Slide> T::*>>;

const Settings<Score> scoreSettings = {
    {"tempo", &Score::tempo}, {"loudness", &Score::loudness}, {"room", &Score::room}};

const Settings<Instrument> instrumentSettings = {
    {"level", &Instrument::level},   {"pan", &Instrument::pan},   {"octave", &Instrument::octave},
    {"reverb", &Instrument::reverb}, {"echo", &Instrument::echo}, {"duck", &Instrument::duck},
};

const Settings<Layer> layerSettings = {
    {"pitch", &Layer::pitch},     {"length", &Layer::length},     {"ratio", &Layer::ratio},
    {"start", &Layer::start},     {"repeat", &Layer::repeat},     {"every", &Layer::every},
    {"fade", &Layer::fade},       {"gain", &Layer::gain},         {"attack", &Layer::attack},
    {"decay", &Layer::decay},     {"sustain", &Layer::sustain},   {"release", &Layer::release},
    {"voices", &Layer::voices},   {"detune", &Layer::detune},     {"fm", &Layer::fm},
    {"fmratio", &Layer::fmRatio}, {"vibrato", &Layer::vibrato},   {"tremolo", &Layer::tremolo},
    {"rate", &Layer::rate},       {"drive", &Layer::drive},       {"resonance", &Layer::resonance},
    {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}, {"bandpass", &Layer::bandpass},
};

const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                           {"saw", Wave::Saw},     {"square", Wave::Square},
                                           {"noise", Wave::Noise}, {"crackle", Wave::Crackle}};

/// Applies words of the form name=value.
template <class T>
void Configure(T& target, const Settings<T>& settings, Words words) {
    for (const std::string& word : words) {
        const std::vector<std::string> pair = SplitText(word, '=');
        const auto assign = [&]<class Field>(Field T::* field) {
            // True for a double and an optional double. Slides and optional slides do not convert
            // from a number and go to the other branch.
            if constexpr (std::is_convertible_v<double, Field>) {
                target.*field = ReadNumber(pair.back());
            } else {
                target.*field = ReadSlide(pair.back());
            }
        };
        std::visit(assign, Named(settings, pair.front(), "setting"));
    }
}

const std::string& First(Words words) {
    if (words.empty()) throw std::runtime_error("a name is missing");
    return words.front();
}

// Holds everything that carries over from one line to the next.
class ScoreReader {
public:
    void ReadLine(const std::string& command, Words rest) {
        if (command == "clip") return Configure(score, scoreSettings, rest);
        if (command == "sound") return BeginSound(rest);
        if (command == "instrument") return BeginInstrument(First(rest), rest.subspan(1));
        // Commands and wave names are matched first, so an instrument that shares one of these
        // names cannot be given a line of notes.
        if (waves.contains(command)) return AddLayer(waves.at(command), rest);
        if (command == "chord") return AddChord(First(rest), rest.subspan(1));
        if (command == "section") return BeginSection(First(rest), rest.subspan(1));
        if (command == "play" || command == "loop") return Play(rest, command == "loop");
        // Any other word is taken as the name of an instrument, or \"chords\", followed by its
        // music.
        AddPhrase(command, rest);
    }

    Score score;

private:
    /// A sound is an instrument that is struck once.
    void BeginSound(Words settings) {
        BeginInstrument("sound", settings);
        // Layers without a pitch or length of their own take them from this note: 440 hertz and
        // one second. Assigning the list keeps it at one note if another sound line follows.
        instrument->notes = {Note{.length = 1}};
    }

    void BeginInstrument(const std::string& name, Words settings) {
        // A name used again reopens the same instrument with its layers and notes. The pointer
        // stays valid as more are added, because a map does not move its elements.
        instrument = &score.instruments[name];
        Configure(*instrument, instrumentSettings, settings);
    }

    void AddLayer(Wave wave, Words settings) {
        if (!instrument) throw std::runtime_error("a layer belongs to a sound or an instrument");
        Configure(instrument->layers.emplace_back(Layer{.wave = wave}), layerSettings, settings);
    }

    void AddChord(const std::string& name, Words notes) {
        // Defining a chord again replaces it for later play lines. Notes already played keep their
        // frequencies.
        Chord& chord = chords[name] = {};
        for (const std::string& note : notes) chord.push_back(ReadHertz(note));
    }

    void BeginSection(const std::string& name, Words like) {
        // Only the last word names the model, so words before it have no effect. The model is
        // copied before the new section is stored, which lets a section be redefined from itself.
        Section model = like.empty() ? Section() : Named(sections, like.back(), "section");
        section = &(sections[name] = std::move(model));
        writtenLines.clear();
    }

    void AddPhrase(const std::string& name, Words words) {
        // The result is not used: the lookup is there to reject a word that is neither a command
        // nor a declared instrument.
        if (name != "chords") Named(score.instruments, name, "command or instrument");
        if (!section) throw std::runtime_error("notes belong to a section");
        // The first line for a name in this section discards what the model had under it; further
        // lines continue the phrase. Lines that are not mentioned stay as the model has them.
        const bool replacesModel = writtenLines.insert(name).second;
        if (replacesModel) section->lines[name] = {};
        section->lines[name].Append(words);
    }

    void Play(Words order, bool loop) {
        // Every play or loop line starts again at step 0, so several of them sound on top of each
        // other.
        double step = 0;
        for (const std::string& name : order) {
            const Section& next = Named(sections, name, "section");
            next.Play(step, chords, score);
            step += next.Length();
        }
        // Sections totalling 64 steps at tempo 120 make a loop of 8 seconds.
        if (loop) score.loopLength = step * StepSeconds(score);
    }

    std::map<std::string, Chord> chords;
    std::map<std::string, Section> sections;
    // The names already written in the current section, as opposed to those copied from its model.
    std::set<std::string> writtenLines;
    Instrument* instrument = nullptr;
    Section* section = nullptr;
};

}  // namespace

Score ReadScore(Words paths) {
    ScoreReader reader;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::vector<std::string> words = SplitText(Trim(line), ' ');
            // Several spaces in a row leave empty words behind.
            std::erase(words, "");
            if (words.empty() || words.front().starts_with('#')) continue;
            try {
                // The reader gets a view of this line's words, which end with the iteration, so it
                // must copy whatever it keeps.
                reader.ReadLine(words.front(), Words(words).subspan(1));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
            }
        }
    }
    return std::move(reader.score);
}

}  // namespace redoubt
