#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace redoubt {

class DrawList;
class FontFace;
struct BrokenText;
struct ShapedText;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the glyphs go.
struct TextFormat {
    /// The height of an em, in the units of the box.
    float size = 32;
    /// If above zero, text that does not fit its box shrinks, down to this size.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Obeys <color=#rrggbb[aa]|name>, <size=40|80%|+4>, <b>, <br> and <sprite name=x>. The last shows the sprite "x"
    /// or "ui-sprite/inline/x". Other text in angle brackets is shown as it stands.
    bool richText = true;
    /// Scales the distance between lines, which is about 1.2 em.
    float lineSpacing = 1;
    /// None: `Fonts::Preferred()`.
    std::optional<FontSet> fontSet;

    bool operator==(const TextFormat&) const = default;
};

/// Everything that can change without a new layout.
struct TextPaint {
    Color color{1, 1, 1, 1};
    /// Of the outline, and of the underlay unless that has its own.
    Color outlineColor{0.086f, 0.11f, 0.173f, 1};
    /// The underlay is the outline again, a little lower.
    std::optional<Color> underlayColor;
    /// In ems, up to 0.14; zero for none.
    float outlineWidth = 0.08f;
    /// In ems; zero for none.
    float underlayOffset = 0.05f;
    /// Multiplies all of it, also tagged colours and sprites.
    Color tint{1, 1, 1, 1};
    float grayscale = 0;
};

/// UTF-8 text, shaped, broken into lines and aligned in a box. Making one needs no graphics device; keep it for as
/// long as text, format and box stay the same. It is drawn crisply at any scale.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    struct Glyph {
        /// Null for an inline sprite.
        FontFace* face = nullptr;
        std::uint32_t index = 0;
        Sprite sprite;
        /// From the box's bottom left: the pen and the em of a glyph, the corner and the height of a sprite.
        Vec2 position{};
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
    };

    struct Line {
        /// Byte offsets in `PlainText()`.
        std::size_t begin = 0, end = 0;
        /// Without the spaces at its end.
        Rect bounds{};
    };

    TextLayout() = default;
    /// Along an unbounded axis the box is as large as the text.
    TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {Unbounded, Unbounded});

    /// What the text itself covers. A box of this size gives the same lines.
    Vec2 Size() const { return size; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    /// Whether the text, shrunk as far as it may, is still larger than its box.
    bool Overflows() const { return overflows; }
    /// Whether a word too long for a line was broken where the text allows no break.
    bool SplitsWord() const { return splitsWord; }
    /// Without tags.
    const std::string& PlainText() const { return plainText; }
    const std::vector<Line>& Lines() const { return lines; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }

    /// A rectangle of no width before the character at this byte offset of the plain text.
    Rect CaretRect(std::size_t offset) const;
    /// The offset whose caret is nearest to a point.
    std::size_t OffsetAt(Vec2 point) const;

    /// `origin` is where the box's bottom-left corner goes.
    void Draw(DrawList& list, Vec2 origin, const TextPaint& paint = {}) const;

    /// How many layouts this run has made, for checking that a still screen makes none.
    static std::uint64_t LayoutCount();

private:
    struct Caret {
        std::size_t offset, line;
        float x;
    };

    void Place(const ShapedText& text, const BrokenText& broken, const TextFormat& format, Vec2 box);
    void PlaceCharacter(const ShapedText& text, std::size_t index, Vec2 pen);

    std::string plainText;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Caret> carets;
    Vec2 size{};
    float fontSize = 0;
    bool overflows = false;
    bool splitsWord = false;
};

}  // namespace redoubt
