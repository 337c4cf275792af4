/*
 * Builds the plates that content stands on by wrapping it in a Stack with padding and a kit
 * sprite. The plain ones go through Surface with a fixed sprite, while Ribbon and Tag pick theirs
 * by tone through TonedSprite. SectionTitle and FormRow are put together from the other pieces
 * here.
 */
#include "widgets/kit/surfaces.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace redoubt {
namespace {

// The bottom paddings are larger by the shadows that the sprites carry.
constexpr Insets cardPadding{Gap::Medium, 14, Gap::Medium, 18};

View Surface(const std::string& sprite, Insets padding, const View& content) {
    return Stack(content).Padding(padding).Background("ui/kit/" + sprite);
}

}  // namespace

// The tone's enumerator name is part of the key: "tag" with Tone::red gives "ui/kit/tag_red".
// Renaming a tone therefore needs its sprites renamed too.
std::string TonedSprite(std::string_view shape, Tone tone) {
    return fmt::format("ui/kit/{}_{}", shape, EnumName(tone));
}

View Panel(const View& content) {
    return Surface("panel", {28, 28, 28, 34}, content);
}

View Well(const View& content) {
    return Surface("well", Insets::All(Gap::Medium), content);
}

View Card(const View& content) {
    return Surface("card", cardPadding, content);
}

View AmberCard(const View& content) {
    return Surface("card_amber", cardPadding, content);
}

View Pill(const View& content) {
    return Surface("pill", {24, 4, 24, 8}, content).MinSize(0, 64);
}

// Of the 132 in height, the paddings of 8 and 28 leave 96 for content, enough for a control of
// touchSize, 88.
View TopBar(const View& content) {
    return Surface("bar_top", {Gap::Large, 8, Gap::Large, 28}, content).Height(132);
}

// Here the larger padding is at the top: 152 less 32 and 10 leaves 110.
View BottomBar(const View& content) {
    return Surface("bar_bottom", {Gap::Large, 32, Gap::Large, 10}, content).Height(152);
}

View Ribbon(const Caption& caption, Tone tone) {
    return Stack(caption.In(TextStyle::Heading))
        .Padding({76, 6, 76, 22})
        .Background(TonedSprite("ribbon", tone))
        .Height(96)
        .MinSize(360, 0)
        .AlignSelf(Align::Center);
}

View Tag(const Caption& caption, Tone tone) {
    return Stack(caption.In(TextStyle::Small))
        .Padding({16, 3, 16, 5})
        .Background(TonedSprite("tag", tone))
        .MinSize(56, 44)
        .AlignSelf(Align::Center)
        .Untouchable();
}

View Divider() {
    return Stack().Background("ui/kit/divider", Theme::mutedText.WithAlpha(0.4f)).Height(6).Untouchable();
}

// Both lines grow, so they share the spare width equally and keep the caption in the middle.
View SectionTitle(const Caption& caption) {
    return Row(Gap::Medium, Divider().Grow(), caption.In(TextStyle::Heading), Divider().Grow());
}

View FormRow(const Caption& caption, const View& control) {
    const View row = Row(Gap::Medium, Row(Gap::None, caption.In(TextStyle::Body)), control).Pack(Justify::SpaceBetween);
    // The least height of 104, less 6 and 10 of padding, leaves exactly the 88 of touchSize for
    // the control.
    return Card(row).Padding({28, 6, Gap::Medium, 10}).MinSize(0, 104);
}

}  // namespace redoubt
