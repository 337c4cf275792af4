/*
 * Decides whether the rating prompt is due, opens it, and runs the caller's action once the player
 * has answered either way.
 */
#include "online/review/review_manager.h"

#include "online/links/native_platform.h"
#include "player/controllers/stage_controller.h"
#include "player/models/setting_model.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {
namespace {

// The comparison is strict, so a highest unlocked stage of 3 is the first to pass.
constexpr int stagesBeforeReview = 2;

}  // namespace

bool ReviewManager::IsCanShowReviewPopup() const {
    return !GetPlayerModel<SettingModel>().isReviewShowed &&
           StageController::GetStageMaxUnock(GameModeType::normal) > stagesBeforeReview;
}

void ReviewManager::ShowReviewPopup(std::function<void()> onComplete) {
    onEventCompleteShow = std::move(onComplete);
    if (!IsCanShowReviewPopup()) return;
    OpenReviewPopup();
    auto& settings = GetPlayerModel<SettingModel>();
    // Saved as soon as the prompt opens, so declining also counts as having been asked.
    settings.isReviewShowed = true;
    settings.Save();
}

void ReviewManager::OpenReviewPopup() {
    // The dialog may outlive this manager, so the reference is tested before use.
    const auto complete = [self = Ref(this)] {
        if (self) self->CompleteShow();
    };
    const auto review = [complete] {
        NativePlatform::OpenStorePage();
        complete();
    };
    Dialogs().OpenReviewGame(review, complete);
}

void ReviewManager::CompleteShow() {
    // Emptied before the call, so a later prompt opened without an action cannot run this one
    // again.
    if (const auto action = std::exchange(onEventCompleteShow, {})) action();
}

}  // namespace redoubt
