#pragma once

#include <functional>
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Asks the player to rate the game.
class PopupReviewGame : public BasePopup {
public:
    /// `cancel` runs however the dialog closes, so also after `review`. Either may be empty.
    void SetData(std::function<void()> review, std::function<void()> cancel);
    View Build() override;

private:
    void Start() override;
    void AfterRunAnimClose() override;

    Ref<Button> btnReview;
    std::function<void()> onReview, onCancel;
};

}  // namespace redoubt
