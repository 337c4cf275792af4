#pragma once

#include <functional>

#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Asks the player to rate the game: once after a victory, and whenever the settings ask.
class ReviewManager : public SceneSingleton<ReviewManager> {
public:
    bool IsCanShowReviewPopup() const;
    /// Runs the action once the prompt is done. Ask `IsCanShowReviewPopup` first: without a prompt it does not run.
    void ShowReviewPopup(std::function<void()> onComplete);
    void OpenReviewPopup();

private:
    void CompleteShow();

    std::function<void()> onEventCompleteShow;
};

}  // namespace redoubt
