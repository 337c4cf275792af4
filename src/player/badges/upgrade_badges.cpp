/*
 * Lights the dots for upgrades and skill cards. Streams of gold, stage, star and card condition
 * changes are merged into one, and whenever it fires the badge works out its answer afresh through
 * ReddotController. Presenters differ in how much they cover, from a single upgrade step or card
 * up to the whole tree and all cards together.
 */
#include "player/badges/upgrade_badges.h"

#include "config/config_manager.h"
#include "config/tables/skill_card_configs.h"
#include "player/badges/reddot_controller.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/models/stage_model.h"

namespace redoubt {

namespace {

using Cards = SkillCardConfig::Rows;

constexpr ObjectType upgradeTabs[] = {ObjectType::machine_gun_tower,  ObjectType::cannon_tower,
                                      ObjectType::sniper_tower,       ObjectType::radar_tower,
                                      ObjectType::time_warping_tower, ObjectType::support_ability};

bool IsAnyTabLit(std::span<const ObjectType> types) {
    return std::ranges::any_of(types, ReddotController::IsEnableReddotTabUpgrade);
}

/// That card, or without one every card.
Cards CardsOf(const SkillCardConfigItem* card) {
    // The pointer is wrapped in a list of one, so callers treat one card and all cards alike.
    return card ? Cards{card} : ConfigManager::GetConfig<SkillCardConfig>().GetAllSkillCard();
}

bool IsAnyCardLit(const Cards& cards) {
    const auto isLit = [](const SkillCardConfigItem* card) {
        return ReddotController::IsEnableReddotTabSkillCard(*card);
    };
    // The general condition for skill cards comes first; while it fails, no card is examined and
    // the dot stays dark.
    return NotificationController::IsSkillCardPassCondition() && std::ranges::any_of(cards, isLit);
}

/// Fires once, at once, and then when gold is gained or spent or a stage is reached.
Stream<Unit> UpgradeChanges() {
    // Skip(1) drops the stage count's current value, so that only gold fires on subscribing.
    return AnyOf(CurrencyController::GetCurrencyGoldRx(), From(GetPlayerModel<StageModel>().lStage.CountRx()).Skip(1));
}

/// Those, and when the stars or the conditions of these cards change.
Stream<Unit> CardChanges(const Cards& cards) {
    Stream<Unit> changes = AnyOf(UpgradeChanges(), From(CurrencySpecialController::instance->starRx).Skip(1));
    // Each further source also skips its current value. For three cards there are six sources,
    // counting gold, stage and stars, yet a new subscriber is called once and not six times.
    for (const SkillCardConfigItem* card : cards)
        changes = AnyOf(changes, ConditionController::IsPassConditionUnlockSkillCardRx(*card).Skip(1));
    return changes;
}

/// The tabs of the upgrade tree, in the order of its buttons.
void AddUpgradeTabs(std::vector<ObjectType>& types) {
    types.insert(types.end(), std::begin(upgradeTabs), std::end(upgradeTabs));
}

}  // namespace

void ReddotUpgradePresenter::Start() {
    // The tabs must be in place before subscribing, because the stream fires at once and IsLit may
    // read them.
    AddUpgradeTabs(types);
    Subscribe(UpgradeChanges(), [this] { UpdateReddot(); });
}

void ReddotUpgradePresenter::SetData(ObjectType newType, ObjectIndex newIndex, UpgradeType newStat) {
    type = newType;
    objectIndex = newIndex;
    upgradeType = newStat;
    // A new target changes no currency or stage, so the dot is refreshed here rather than by the
    // stream.
    UpdateReddot();
}

void ReddotUpgradePresenter::UpdateReddot() {
    Show(IsLit());
}

// Goes from the widest scope to the narrowest, and the first match wins. The combined tab
// overrides type; cannon_tower with index none asks about that whole tab; with an index set, only
// the one step counts.
bool ReddotUpgradePresenter::IsLit() const {
    if (isCombineTimeAndRadar) return IsAnyTabLit(GetCombineObjectType());
    if (type == ObjectType::undefined) return IsAnyTabLit(types);
    if (objectIndex == ObjectIndex::none) return ReddotController::IsEnableReddotTabUpgrade(type);
    return ReddotController::IsEnableReddotItemUpgrade(type, objectIndex, upgradeType);
}

void ReddotSkillCardPresenter::SetData(const SkillCardConfigItem* card) {
    skillCardCfg = card;
    SetUpNotify();
}

void ReddotSkillCardPresenter::SetUpNotify() {
    // SetData may run before Start, which sets up again, or several times on a reused badge.
    // Clearing first leaves one live subscription, for the current card.
    disposables.Clear();
    disposables.Subscribe(CardChanges(CardsOf(skillCardCfg)), [this] { UpdateReddot(); });
}

void ReddotSkillCardPresenter::UpdateReddot() {
    Show(IsAnyCardLit(CardsOf(skillCardCfg)));
}

void ReddotUpgradeAndSkillPresenter::Start() {
    AddUpgradeTabs(types);
    // The card stream already contains the gold and stage changes, so this one subscription serves
    // the upgrade tabs as well.
    Subscribe(CardChanges(CardsOf(nullptr)), [this] { UpdateReddot(); });
}

bool ReddotUpgradeAndSkillPresenter::IsActiveReddot() const {
    return IsAnyTabLit(types) || IsAnyCardLit(CardsOf(nullptr));
}

}  // namespace redoubt
