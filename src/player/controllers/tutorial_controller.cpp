/*
 * Keeps the flags for finished tutorials in the player's tutorial model, and each setter saves at
 * once. Random mode has a flag of its own, the other modes share two, and further tutorials have a
 * record for each type.
 */
#include "player/controllers/tutorial_controller.h"

#include "player/models/tutorial_model.h"

namespace redoubt {

namespace {

TutorialModel& Model() {
    return GetPlayerModel<TutorialModel>();
}

}  // namespace

void TutorialController::SetDoneTutorial(GameModeType mode) {
    if (mode == GameModeType::random) {
        Model().isCompleteTutorialGameplayRandom.Set(true);
    } else {
        // Either flag is enough for IsCompleteTutorialBasicNormal. SetDoneTutorialGameplay sets
        // just the second one.
        Model().isCompleteTutorial.Set(true);
        Model().isCompleteTutorialGameplay.Set(true);
    }
    Model().Save();
}

void TutorialController::SetDoneTutorialGameplay() {
    Model().isCompleteTutorialGameplay.Set(true);
    Model().Save();
}

void TutorialController::SetDoneTutorialOtherBasic(TutorialType type) {
    IsCompleteTutorialOtherBasicRx(type).Set(true);
    Model().Save();
}

bool TutorialController::IsCompleteTutorialBasicNormal() {
    return Model().isCompleteTutorial.Get() || Model().isCompleteTutorialGameplay.Get();
}

bool TutorialController::IsCompleteTutorialRandomMode() {
    return Model().isCompleteTutorialGameplayRandom.Get();
}

bool TutorialController::IsCompleteTutorialOtherBasic(TutorialType type) {
    return IsCompleteTutorialOtherBasicRx(type).Get();
}

// The setter and the getter above both come through here. It hands out the stored flag itself, so
// a change made through it lasts only once the model is saved.
Observable<bool>& TutorialController::IsCompleteTutorialOtherBasicRx(TutorialType type) {
    return Model().dTutorialOtherBasicItems[type].isCompleteTutorial;
}

}  // namespace redoubt
