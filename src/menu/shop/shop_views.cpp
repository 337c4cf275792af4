/*
 * Composes the cards, buttons, covers and banners of goods for sale out of kit widgets, holding no
 * state of its own. The helpers build on one another: a grand showcase is a plain one with rays
 * added, and the sold-out cover is a card cover with a fixed icon and label.
 */
#include "menu/shop/shop_views.h"

#include "engine/core/enum_names.h"

namespace redoubt {

// The tone's enum name is part of the sprite key, so renaming a tone changes which picture is
// looked up.
std::string ProductFace(Tone tone) {
    return "ui/shop/card_" + EnumName(tone);
}

View ProductCard(Tone tone, const View& title) {
    return Column(Gap::Tiny, Stack(title.TextSize(32)).Height(52))
        .Padding({14, 8, 14, 16})
        .Background(ProductFace(tone));
}

View Showcase(const View& picture, Color glow) {
    return View()
        .Add(Picture("ui/kit/glow").Tint(glow.WithAlpha(0.55f)).Fill(Insets::All(-Gap::Small)), picture)
        .Grow();
}

View GrandShowcase(const View& picture, Color glow) {
    // The rays go in ahead of the picture so that they stay behind it, and Showcase then lays its
    // glow under both.
    const View rays = Spinning(Picture("ui/picture/rays").Tint(glow.WithAlpha(0.5f)).Fill(Insets::All(-24)), 24);
    return Showcase(View().Add(rays, picture), glow);
}

View BuyButton(Tone tone, const Caption& caption) {
    return TonedButton(tone, caption).Padding({Gap::Medium, 2, Gap::Medium, 14}).MinSize(0, Theme::touchSize);
}

View CardCover(const std::string& icon, const View& caption) {
    // The plate takes the place of the card's button. A caption too long for the card goes onto a second line.
    const View plate =
        Well(Row(Gap::Tiny, Icon(icon, 56), caption.Wrapped()).Centered()).Padding(Gap::Tiny, 0).Height(92);
    return Column(Gap::None, plate)
        .Pack(Justify::End)
        .Padding(Gap::Small, 10)
        .Background("ui/kit/veil", Theme::dimmer.WithAlpha(0.5f))
        .Fill({0, 0, 0, 4});
}

View SoldOutCover() {
    return CardCover("check", Label("uitext_shop_sold_out", TextStyle::Small).Tint(Theme::good));
}

View DiscountTag(const View& caption) {
    // The pin is relative to whatever view the tag is added to, so add it to the card itself.
    return Stack(Tag(caption.TextSize(32)).MinSize(108, 54).Rotated(-10)).Pin(Anchor::TopRight, {10, 4});
}

View SaleBanner(const View& row) {
    return row.Padding({28, 8, 28, 14}).Background("ui/shop/banner");
}

}  // namespace redoubt
