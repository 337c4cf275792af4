/*
 * Supplies the page layout and arrow buttons of a picture book, all measured from the diorama's
 * size and a few constants so that they fit together.
 */
#include "menu/tips/book_views.h"

#include "engine/ui/canvas.h"
#include "menu/tips/diorama.h"

namespace redoubt {
namespace {

constexpr float captionHeight = 148;
constexpr float arrowSize = 108;
// Centres an arrow on the caption's height: (148 - 108) / 2 lifts it by 20.
constexpr Vec2 arrowLift{0, (captionHeight - arrowSize) / 2};
/// The illustration in its well, the gap, and the caption.
constexpr Vec2 pageSize{Diorama::size.x + 2 * Gap::Small, Diorama::size.y + 3 * Gap::Small + captionHeight};

}  // namespace

View BookPage(const View& illustration, const View& caption) {
    const View stage = View().Size(Diorama::size.x, Diorama::size.y).With<RectMask>().Untouchable().Add(illustration);
    return Column(Gap::Small, Well(stage).Padding(Gap::Small),
                  Stack(Well(caption).Padding(Gap::Large, 10)).Padding(arrowSize + Gap::Small, 0).Height(captionHeight))
        .Width(pageSize.x);
}

View PageRoom() {
    // Uses the same width as `BookPage`, so the book doesn't change width when the real page
    // arrives.
    return Stack().MinSize(pageSize.x, pageSize.y);
}

View PreviousPageButton() {
    return IconButton("chevron_left", Tone::blue, arrowSize).Pin(Anchor::BottomLeft, arrowLift);
}

View NextPageButton() {
    return IconButton("chevron_right", Tone::green, arrowSize).Pin(Anchor::BottomRight, arrowLift);
}

}  // namespace redoubt
