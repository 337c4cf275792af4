/*
 * Reads and changes each card's level and unlock flag in the skill card model, and prices levels
 * from the upgrade table. A purchase takes its price from the current level, then raises the level
 * and takes the gold within one `SaveTogether`, and reports to analytics after that. The stars in
 * use are summed up afresh from the levels each time, so no separate count has to be kept in step.
 */
#include "player/controllers/skill_card_controller.h"

#include "config/config_manager.h"
#include "config/enums/analytics_names.h"
#include "config/tables/skill_card_configs.h"
#include "engine/core/port.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/records.h"
#include "player/models/skill_card_model.h"
#include "player/ports/analytics.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

SkillCardModel& Model() {
    return GetPlayerModel<SkillCardModel>();
}

const SkillCardUpgradeConfig& Upgrades() {
    return ConfigManager::GetConfig<SkillCardUpgradeConfig>();
}

}  // namespace

SkillCardItem& SkillCardController::GetSkillCard(SkillCardIndex card) {
    auto& cards = Model().dSkillCardItems;
    const auto found = cards.find(card);
    return Required(found == cards.end() ? nullptr : &found->second, "skill card record", card);
}

Observable<int>& SkillCardController::GetSkillCardLeveRx(SkillCardIndex card) {
    return GetSkillCard(card).lvRx;
}

Observable<bool>& SkillCardController::IsSkillCardUnlockRx(SkillCardIndex card) {
    return GetSkillCard(card).isUnlockRx;
}

int SkillCardController::GetSkillCardLevel(SkillCardIndex card) {
    return GetSkillCardLeveRx(card).Get();
}

bool SkillCardController::IsSkillCardUnlock(SkillCardIndex card) {
    return IsSkillCardUnlockRx(card).Get();
}

bool SkillCardController::IsBuyed(SkillCardIndex card) {
    return GetSkillCardLevel(card) > 0 && IsSkillCardUnlock(card);
}

bool SkillCardController::IsCanUpgrade(const SkillCardUpgradeConfigItem& row) {
    return GetSkillCardLevel(row.index) < row.GetLevelMax();
}

SkillCardCost SkillCardController::GetCost(SkillCardIndex card, int level) {
    // The level asked for is capped at the card's top, so the table isn't asked for one beyond it.
    // With a top level of 10, level 4 gives the price of level 5, and levels 9 and 10 both give
    // that of level 10.
    const auto [star, gold] = Upgrades().GetCostUpgrade(card, std::min(level + 1, Upgrades().GetLevelMax(card)));
    return {star, gold};
}

SkillCardCost SkillCardController::GetCost(const SkillCardConfigItem& row, int level) {
    return GetCost(row.index, level);
}

// Compares balances only. At the top level `GetCost` still gives a price, so this can be true
// there; `IsCanUpgrade` is the check for that.
bool SkillCardController::IsCanBuy(SkillCardIndex card, int level) {
    const SkillCardCost cost = GetCost(card, level);
    return CurrencySpecialController::instance->star() >= cost.star &&
           CurrencyController::GetCurrencyGold() >= cost.gold;
}

bool SkillCardController::IsCanBuy(const SkillCardConfigItem& row, int level) {
    return IsCanBuy(row.index, level);
}

void SkillCardController::UpgradeSkillCard(SkillCardIndex card, int levels) {
    const std::string logId = GenerateLogID();
    Observable<int>& level = GetSkillCardLeveRx(card);
    // Read before the level rises, since afterwards `GetCost` would give the price of the
    // following level.
    const int price = GetCost(card, level.Get()).gold;
    GoldUse use;
    PlayerModelManager::instance->SaveTogether([&] {
        Increase(level, levels);
        Model().Save();
        // The split into free and paid gold is taken while the price is still in the balance. It
        // is kept outside the lambda for the analytics event below.
        use = StatisticController::GetGoldUse(price);
        CurrencyController::SubCurrencyGold(price);
    });
    // Reached only when the `SaveTogether` above didn't throw. Both events carry the same `logId`,
    // which ties the spending to the level gained.
    AnalyticsPort& analytics = Port<AnalyticsPort>::Get();
    analytics.LogEventAchievement(card, level.Get(), logId);
    if (const std::string reason = GetReasonMoneyUse(card); !reason.empty()) {
        analytics.LogEventMoneyUse({.freeUse = use.free,
                                    .paidUse = use.paid,
                                    .reason = reason,
                                    .reasonDetail = GetReasonDetailMoneyUse(card),
                                    .achvId = logId});
    }
}

void SkillCardController::UnlockSkillCard(SkillCardIndex card) {
    // The outer `SaveTogether` puts the unlock flag in one group with the upgrade, so a card can't
    // end up unlocked without its first level.
    PlayerModelManager::instance->SaveTogether([card] {
        IsSkillCardUnlockRx(card).Set(true);
        UpgradeSkillCard(card, 1);
    });
}

void SkillCardController::SetSkillCardLevel(SkillCardIndex card, int level) {
    IsSkillCardUnlockRx(card).Set(true);
    GetSkillCardLeveRx(card).Set(level);
    Model().Save();
}

int SkillCardController::GetTotalStarUsedForSkillCard() {
    return GetTotalStarUsedUpgradeSkillCard();
}

// Walks the cards of the upgrade table, not the saved records, so a card in the table without a
// record makes this throw.
int SkillCardController::GetTotalStarUsedUpgradeSkillCard() {
    int stars = 0;
    for (const auto* row : Upgrades().GetAllSkillCard())
        stars += row->GetTotalStarUsedUpgrade(GetSkillCardLevel(row->index));
    return stars;
}

}  // namespace redoubt
