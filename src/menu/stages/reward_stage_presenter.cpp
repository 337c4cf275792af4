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

void ShowAmounts(const std::vector<Ref<Text>>& labels, const StageConfigItem& stage, bool isFirstVictory) {
    int stars = mostStars;
    for (const auto& label : labels) {
        const auto [gold, bonus] = Formula::GetRewardCompleteStage(stage, stars--, isFirstVictory);
        label->SetText("+" + std::to_string(gold + bonus));
    }
}

}  // namespace

View RewardStagePresenter::Build() {
    return Column(Gap::Small, Column(Gap::Tiny, Tier(3), Tier(2), Tier(1)),
                  Make<GroupFirstClearRewardPresenter>().BIND(layoutFirstClear));
}

View RewardStagePresenter::Tier(int stars) {
    const auto star = [stars](int index) { return Icon(index < stars ? "star" : "star_empty", 34); };
    const View amount =
        Stack(Value().TextSize(32).BIND(txtCompleteReward), Value().TextSize(32).BIND(txtCompleteRewardRetry));
    const View row = Row(Gap::Tiny, Row(Gap::None, Repeat(mostStars, star)), PriceTag("gold", amount, 36))
                         .Pack(Justify::SpaceBetween);
    return Card(row).Padding({Gap::Small, 4, 14, 10}).Height(72);
}

void RewardStagePresenter::SetData(const StageConfigItem& stage) {
    constexpr SkillCardIndex card = SkillCardIndex::increase_retry_stage_clear_reward;
    ShowAmounts(txtCompleteReward, stage, true);
    skillCard = AnyOf(SkillCardController::GetSkillCardLeveRx(card), SkillCardController::IsSkillCardUnlockRx(card))
                    .Subscribe([this, &stage] { ShowAmounts(txtCompleteRewardRetry, stage, false); });

    const bool isFirstVictory = StageController::IsFirstVictory(stage.stage);
    layoutFirstClear->SetActive(isFirstVictory && !stage.firstClearRewards.empty());
    if (isFirstVictory) layoutFirstClear->SetData(stage.firstClearRewards);
    for (const auto& label : txtCompleteReward) label->SetActive(isFirstVictory);
    for (const auto& label : txtCompleteRewardRetry) label->SetActive(!isFirstVictory);
}

}  // namespace redoubt
