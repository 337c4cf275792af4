/*
 * Reads the numbers, pitches and slides of a score, and throws for a word that does not fit.
 */
#include "words.h"

#include <charconv>

#include "engine/core/text_tools.h"

namespace redoubt {

double ReadNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so \"12x\" is refused. from_chars also accepts \"inf\" and
    // \"nan\", hence the last test.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

double ReadHertz(std::string_view word) {
    // A letter's position is its semitone above C; the spaces stand for the black keys.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = word.size() < 2 ? std::string_view::npos : scale.find(word[0]);
    if (letter == std::string_view::npos) return ReadNumber(word);
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = ReadNumber(word.substr(accidental == 0 ? 1 : 2));
    const int semitonesAboveA = static_cast<int>(letter) - static_cast<int>(scale.find('A')) + accidental;
    // Bb3 is 1 semitone above A, an octave down: 440 * 2^(-11/12), about 233 hertz.
    return 440 * std::exp2(octave - 4 + semitonesAboveA / 12.0);
}

Slide ReadSlide(std::string_view word) {
    const std::vector<std::string> timed = SplitText(word, '@');
    const std::vector<std::string> ends = SplitText(timed.front(), '>');
    // Without a '>' both ends are the same piece, which gives a constant.
    const Slide slide{ReadHertz(ends.front()), ReadHertz(ends.back()), timed.size() > 1 ? ReadNumber(timed[1]) : 0};
    if (slide.from <= 0 || slide.to <= 0) throw std::runtime_error(fmt::format("\"{}\" must stay above 0", word));
    return slide;
}

}  // namespace redoubt
