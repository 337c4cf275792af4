/*
 * Keeps the star balance current by recounting it from the models at each change instead of
 * adjusting it. `modelChanges` watches the cards and the number of stages until the next `Init`,
 * while `disposableStars` watches each stage's stars and is rebuilt whenever that number changes.
 */
#include "player/controllers/currency_special_controller.h"

#include "engine/core/stream.h"
#include "player/controllers/skill_card_controller.h"
#include "player/models/skill_card_model.h"
#include "player/models/stage_model.h"

namespace redoubt {

void CurrencySpecialController::Init() {
    // A second `Init` would otherwise leave the earlier subscriptions running beside the new ones.
    modelChanges.Clear();
    // The count also arrives on subscribing, which makes the first recount.
    modelChanges.Subscribe(GetPlayerModel<StageModel>().lStage.CountRx(), [this] { FollowStages(); });
    for (auto& [index, card] : GetPlayerModel<SkillCardModel>().dSkillCardItems) {
        const auto unlockAndLevel = CombineLatest(card.isUnlockRx, card.lvRx, [](bool, int) { return Unit{}; });
        // Skips the values that are delivered on subscribing, as they are already counted.
        modelChanges.Subscribe(unlockAndLevel.Skip(1), [this] { Recount(); });
    }
}

void CurrencySpecialController::FollowStages() {
    // Without this, stages already followed would be followed twice.
    disposableStars.Clear();
    Recount();
    for (const auto& stage : GetPlayerModel<StageModel>().lStage) {
        disposableStars.Subscribe(From(stage->amountStar).Skip(1), [this] { Recount(); });
    }
}

void CurrencySpecialController::Recount() {
    starRx.Set(GetTotalStarRemain());
}

int CurrencySpecialController::GetTotalStarOwer() {
    int stars = 0;
    for (const auto& stage : GetPlayerModel<StageModel>().lStage) stars += stage->amountStar.Get();
    return stars;
}

int CurrencySpecialController::GetTotalStarRemain() {
    return GetTotalStarOwer() - SkillCardController::GetTotalStarUsedForSkillCard();
}

}  // namespace redoubt
