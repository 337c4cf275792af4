/*
 * Builds three rows of stars with gold amounts, each with a first-victory text and a retry text
 * stacked in one place, and shows one of the two. `Build` must run before `SetData`, because it
 * binds the texts that `SetData` writes. The stage row is kept by pointer for later updates, so it
 * must outlive its display here.
 */
#include "menu/stages/reward_stage_presenter.h"

#include "battle/combat/formula.h"
#include "battle/dialogs/first_clear_rewards.h"
#include "engine/core/stream.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr int mostStars = 3;

View Amount() {
    return Value().TextSize(32);
}

}  // namespace

View RewardStagePresenter::Build() {
    const auto tier = [this](int stars, View first, View retry) { return Tier(stars, Stack(first, retry)); };
    return Column(
        Gap::Small,
        Column(Gap::Tiny, tier(3, Amount().BIND(txtCompleteReward3Star), Amount().BIND(txtCompleteRewardRetry3Star)),
               tier(2, Amount().BIND(txtCompleteReward2Star), Amount().BIND(txtCompleteRewardRetry2Star)),
               tier(1, Amount().BIND(txtCompleteReward1Star), Amount().BIND(txtCompleteRewardRetry1Star))),
        Make<GroupFirstClearRewardPresenter>().BIND(layoutFirstClear));
}

View RewardStagePresenter::Tier(int stars, const View& amounts) {
    // For two stars, indexes 0 and 1 get the full icon and index 2 the empty one.
    const auto star = [stars](int index) { return Icon(index < stars ? "star" : "star_empty", 34); };
    const View row = Row(Gap::Tiny, Row(Gap::None, Repeat(mostStars, star)), PriceTag("gold", amounts, 36))
                         .Pack(Justify::SpaceBetween);
    return Card(row).Padding({Gap::Small, 4, 14, 10}).Height(72);
}

std::array<RewardStagePresenter::Amounts, 3> RewardStagePresenter::ByStars() {
    // The entries refer to this object's own fields, so a text written through them is the one
    // that `Build` bound.
    return {{{3, txtCompleteReward3Star, txtCompleteRewardRetry3Star},
             {2, txtCompleteReward2Star, txtCompleteRewardRetry2Star},
             {1, txtCompleteReward1Star, txtCompleteRewardRetry1Star}}};
}

void RewardStagePresenter::ShowAmounts(bool isFirstVictory) {
    for (const Amounts& amounts : ByStars()) {
        // Both parts are merged into one figure: gold 100 and bonus 20 would read "+120".
        const auto [gold, bonus] = Formula::GetRewardCompleteStage(*stage, amounts.stars, isFirstVictory);
        (isFirstVictory ? amounts.txtFirst : amounts.txtRetry)->SetText("+" + std::to_string(gold + bonus));
    }
}

void RewardStagePresenter::SetData(const StageConfigItem& row) {
    constexpr SkillCardIndex card = SkillCardIndex::increase_retry_stage_clear_reward;
    stage = &row;
    // First-victory amounts are written once per stage, while the retry amounts are rewritten
    // whenever either stream of the card fires.
    ShowAmounts(true);
    disposable = AnyOf(SkillCardController::GetSkillCardLeveRx(card), SkillCardController::IsSkillCardUnlockRx(card))
                     .Subscribe([this] { ShowAmounts(false); });

    const bool isFirstVictory = StageController::IsFirstVictory(row.stage);
    // A first victory without item rewards still passes its empty list on, but the group stays
    // hidden.
    layoutFirstClear->SetActive(isFirstVictory && !row.firstClearRewards.empty());
    if (isFirstVictory) layoutFirstClear->SetData(row.firstClearRewards);
    for (const Amounts& amounts : ByStars()) {
        amounts.txtFirst->SetActive(isFirstVictory);
        amounts.txtRetry->SetActive(!isFirstVictory);
    }
}

}  // namespace redoubt
