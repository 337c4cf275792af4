#pragma once

#include <boost/describe/enum.hpp>

namespace redoubt {

/// Whose letter forms come first. Any text can be shown with any set, through fallback fonts; the choice matters for
/// the characters that Korean, Japanese and Chinese each draw their own way, and keeps Vietnamese in one face.
enum class FontSet { Latin, Korean, Japanese, ChineseSimplified, ChineseTraditional, Thai, Hindi, Vietnamese };
BOOST_DESCRIBE_ENUM(FontSet, Latin, Korean, Japanese, ChineseSimplified, ChineseTraditional, Thai, Hindi, Vietnamese)

/// The packaged fonts. Each is opened when a character first needs it.
class Fonts {
public:
    /// The set of every text that names none. Texts laid out earlier keep theirs.
    static FontSet Preferred();
    static void SetPreferred(FontSet set);

    static bool HasGlyph(char32_t character);
};

}  // namespace redoubt
