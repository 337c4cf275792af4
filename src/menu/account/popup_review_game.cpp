/*
 * Shows a dialog that asks for a rating and passes the answer on through two callbacks, which
 * SetData stores for the button and for the end of the closing animation.
 */
#include "menu/account/popup_review_game.h"

#include "widgets/kit.h"

namespace redoubt {

void PopupReviewGame::SetData(std::function<void()> review, std::function<void()> cancel) {
    onReview = std::move(review);
    onCancel = std::move(cancel);
}

View PopupReviewGame::Build() {
    const View stars = Stars(5, 96).Then([](Node& node) { node.Require<StarRow>().PopStars(5, 0.25f); });
    const View plea = Column(Gap::Medium, stars, Label("uitext_review_description"));
    return Dialog("uitext_review_title",
                  Column(Gap::Large, Well(Row(Gap::Medium, Icon("ui/picture/soldier", 280), plea.Grow())),
                         ButtonRow(Closing(NeutralButton("uitext_review_later")).Name("btnLater"),
                                   GlyphButton(Tone::green, "star", "uitext_settings_rate").BIND(btnReview))),
                  {.width = 1120});
}

void PopupReviewGame::Start() {
    BasePopup::Start();
    Subscribe(btnReview->onClick, [this] {
        // Runs while the dialog is still open; `onCancel` follows later, from AfterRunAnimClose.
        if (onReview) onReview();
        ClosePopup();
    });
}

void PopupReviewGame::AfterRunAnimClose() {
    // Called before the base class finishes the close, while this popup's members can still be
    // used.
    if (onCancel) onCancel();
    BasePopup::AfterRunAnimClose();
}

}  // namespace redoubt
