/*
 * Checks how text becomes lines and glyphs: breaking, choice of font, shrinking, alignment, tags,
 * carets and, in real pixels, sharpness. A TextLayout is worked out from text, format and box when
 * it is constructed, and the tests read the finished result. Box widths that matter for breaking
 * are measured with Width instead of written down, so that they follow the font.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/display.h"
#include "engine/render/batcher.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class Text : public testing::Test {
protected:
    static float Width(std::string_view text) { return TextLayout(text, {}).Size().x; }

    /// The lines of `text` in a box a little wider than `widest`.
    static std::vector<std::string> Lines(std::string_view text, std::string_view widest) {
        // The 2 units of slack keep rounding from pushing out text that just fits, and are too
        // little for another letter.
        const TextLayout layout(text, {}, {Width(widest) + 2, TextLayout::Unbounded});
        std::vector<std::string> lines;
        for (const auto& line : layout.Lines())
            lines.push_back(layout.PlainText().substr(line.begin, line.end - line.begin));
        return lines;
    }

    Engine engine;
};

TEST_F(Text, BreaksWhereEachScriptAllows) {
    // A space at the break stays in its line's text without counting towards the width, and the
    // doubled newline gives an empty line.
    EXPECT_THAT(Lines("Hold the line\n\nnow", "Hold the"), ElementsAre("Hold the ", "line", "", "now"));
    // A word wider than the box is split between letters, as a last resort.
    EXPECT_THAT(Lines("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Korean breaks at the space, although part of the next word would still fit.
    EXPECT_THAT(Lines("기지를 지키세요", "기지를 지키"), ElementsAre("기지를 ", "지키세요"));
    // A full stop may not begin a line, so the letter before it moves down too.
    EXPECT_THAT(Lines("基地を守れ。", "基地を守れ"), ElementsAre("基地を守", "れ。"));
    // Thai has no spaces here, yet the break falls between words and not after the syllable that
    // would still fit.
    EXPECT_THAT(Lines("ป้องกันประเทศ", "ป้องกันประ"), ElementsAre("ป้องกัน", "ประเทศ"));
}

TEST_F(Text, EveryOfferedScriptHasItsGlyphs) {
    const TextLayout names("한국어 日本語 中文（繁體） Русский Türkçe Tiếng Việt हिन्दी ประเทศไทย", {});
    // Index 0 is a font's glyph for missing characters.
    for (const auto& glyph : names.Glyphs()) EXPECT_NE(glyph.index, 0u);
    EXPECT_TRUE(Fonts::HasGlyph(U'ệ'));
    EXPECT_FALSE(Fonts::HasGlyph(U'\U0010FFF0'));

    const TextLayout word("Việt", {});
    // The accented letter must come from the same face as the V, or the word would look patched
    // together.
    EXPECT_EQ(word.Glyphs()[0].face, word.Glyphs()[2].face);
    // Three code points join into one glyph.
    EXPECT_EQ(TextLayout("क्ष", {}).Glyphs().size(), 1u);
}

TEST_F(Text, ShrinksRatherThanSplitAWordButNotBelowItsLimit) {
    const Vec2 box{Width("Reinforcements") * 0.7f, 200};
    const TextLayout shrunk("Reinforcements", {.minSize = 10}, box);
    EXPECT_EQ(shrunk.Lines().size(), 1u);
    // The default size is 32, and a box of 0.7 times the word's width asks for about 22.4.
    EXPECT_NEAR(shrunk.FontSize(), 32 * 0.7f, 1);
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_FALSE(shrunk.SplitsWord());

    // The limit of 30 lies above the 22.4 that would fit. Without wrapping the word then sticks
    // out, and with wrapping, as below, it is split instead.
    const TextLayout limited("Reinforcements", {.minSize = 30, .wrap = false}, box);
    EXPECT_EQ(limited.FontSize(), 30);
    EXPECT_TRUE(limited.Overflows());

    const TextLayout split("Reinforcements", {.minSize = 30}, box);
    EXPECT_EQ(split.Lines().size(), 2u);
    EXPECT_FALSE(split.Overflows());
    EXPECT_TRUE(split.SplitsWord());
}

TEST_F(Text, AlignsInItsBox) {
    const TextLayout layout("Go ", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top}, {300, 200});
    // y counts upwards, so the top right corner of the box is (300, 200). The trailing space takes
    // no part in the alignment.
    EXPECT_LT(Distance(layout.Lines()[0].bounds.max, {300, 200}), 1e-3);
    EXPECT_FLOAT_EQ(layout.Size().x, Width("Go"));
}

TEST_F(Text, ObeysTagsAndShowsWhatIsNone) {
    // Tags of different kinds may cross: the colour closes before the size that was opened inside
    // it. So `c` is red again at half of 32, and `d`, after everything is closed, has no colour of
    // its own.
    const TextLayout layout("<color=#ff0000>a<color=\"black\">b</color><size=50%>c</color></size>d</color>", {});
    ASSERT_EQ(layout.PlainText(), "abcd");
    const auto& glyphs = layout.Glyphs();
    EXPECT_EQ(glyphs[1].color, Color::Black());
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[2].size, 16);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(TextLayout("<sprite name=star_fill>", {}).Glyphs().at(0).sprite.Key(), "ui-sprite/inline/star_fill");

    // Whatever is not a complete and valid tag has to appear as it was typed.
    for (const char* plain : {"1 < 2 > 0", "<color=#12>", "<size=nan>", "a<", "<>", ""}) {
        EXPECT_EQ(TextLayout(plain, {}).PlainText(), plain);
    }
    EXPECT_EQ(TextLayout("<b>", {.richText = false}).PlainText(), "<b>");
    // A byte that is not valid UTF-8 becomes the replacement character.
    EXPECT_EQ(TextLayout("a\xff", {}).PlainText(), "a\uFFFD");
}

TEST_F(Text, CaretsAndOffsetsAgree) {
    const TextLayout layout("a한\nb", {});
    // Offsets count bytes: `a` takes one, the Korean letter three and the newline one, so
    // characters begin at 0, 1, 4 and 5, and the text ends at 6.
    for (const std::size_t offset : {0, 1, 4, 5, 6})
        EXPECT_EQ(layout.OffsetAt(layout.CaretRect(offset).Center()), offset);
}

TEST_F(Text, IsSharpAndOutlinedAtAnyScale) {
    for (const float scale : {2.f, 12.f}) {
        const TextLayout bar("I", {}, {0, 0});
        DrawList list({200, 2});
        list.SetTransform(Affine::From({100, 1}, 0, {scale, scale}));
        bar.Draw(list, {}, {.color = {1, 0, 0}, .outlineColor = {0, 1, 0}, .underlayOffset = 0});
        const Bitmap drawn = Display::Current().GetBatcher().DrawToBitmap(list, {0, 0, 1});

        const auto row = std::span(drawn.pixels).first(200);
        EXPECT_EQ(drawn.At(100, 0), (Pixel{255, 0, 0, 255}));
        // The row crosses the outline on both sides of the bar, each side 0.08 of the font size
        // wide. At scale 2 that makes 2 * 0.08 * 64 = 10.24 pixels in all, less 2 for blended
        // edges.
        EXPECT_NEAR(std::ranges::count(row, Pixel{0, 255, 0, 255}), 2 * 0.08f * 32 * scale - 2, 2);
        // Pure outline has full green, bar and background none. Anything between is a blended edge
        // pixel, and the four edges may have only a few of them at either scale.
        EXPECT_LE(std::ranges::count_if(row, [](Pixel pixel) { return pixel.g % 255 != 0; }), 6);
    }
}

}  // namespace
}  // namespace redoubt
