/*
 * Spends gold in the menu by making a list of everything on offer, buying the best for its price
 * and starting over, until the best is too dear or nothing is left. Offers come from turret and
 * ability upgrades and from skill cards, and each carries the buttons that lead to it and a rough
 * benefit, so both sorts compete on one scale. The game's own data tells what is for sale, but the
 * purchase goes through the interface and is checked against the gold.
 */
#include "support/game/bot/shopping.h"

#include "config/config_manager.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/unlock_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "framework/popup/popup_manager.h"
#include "menu/upgrades/upgrade_item.h"
#include "player/badges/reddot_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/tower_controller.h"
#include "support/game/bot/best_of.h"
#include "support/game/game_driver.h"

namespace redoubt {
namespace {

struct Offer {
    /// The buttons that lead to it from the upgrade page.
    std::vector<std::string> taps;
    // The price, which also has to match what the purchase takes off the player's gold.
    int gold = 0;
    /// Roughly the per cent by which it strengthens the defence.
    double benefit = 0;
};

const ObjectsUpgradeConfigItem* StatsOf(ObjectIndex object) {
    return ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(object);
}

double BenefitOf(const UpgradeItem& item) {
    constexpr double newTurret = 1000, ability = 0.5, outgrownShare = 0.3;
    // Unlocking comes before the test for abilities, so a new ability scores as high as a new
    // turret.
    if (!item.IsStat()) return newTurret;
    if (item.type == ObjectType::support_ability) return ability;

    static const std::map<UpgradeType, double> weights{{UpgradeType::damage, 70},
                                                       {UpgradeType::attack_range, 100},
                                                       {UpgradeType::fire_rate, 120},
                                                       {UpgradeType::damage_vs_air, 30}};
    // The next level must exist, which holds because finished items are skipped before their
    // benefit is asked for.
    const auto valueAt = [&](int level) { return StatsOf(item.index)->GetStatUpgrade(level, item.stat).value; };
    const double gain = valueAt(item.Level() + 1) - valueAt(item.Level());
    // A stat of a turret level that the player has outgrown is worth less. A gain of 0.05 in
    // damage gives 0.05 * 70 = 3.5, or 1.05 if outgrown.
    const bool isOutgrown = GetLevelTower(item.index) < TowerController::GetMaxLvTower(item.type);
    // A stat missing from the weights throws here, so a new kind of stat needs an entry.
    return gain * weights.at(item.stat) * (isOutgrown ? outgrownShare : 1);
}

void AddUpgrades(std::vector<Offer>& offers, Shopping shopping, std::optional<ObjectType> onlyKind) {
    for (const auto& object : ConfigManager::GetConfig<ObjectsUnlockConfig>().listConfigItems) {
        // The restriction applies to turrets alone; other objects, such as abilities, are still
        // offered.
        if (IsTower(object.type) && onlyKind.value_or(object.type) != object.type) continue;
        // The first item has no stat and stands for unlocking the object itself.
        std::vector<UpgradeItem> items{{object.type, object.index}};
        if (shopping == Shopping::everything && StatsOf(object.index)) {
            for (const auto& stat : StatsOf(object.index)->GetListUpgrade(0))
                items.push_back({object.type, object.index, stat.type});
        }
        // Support turrets share one tab, while other types have a tab each.
        const std::string tab = "tab_" + (IsHaveDesSpec(object.type) ? "support_turret" : EnumName(object.type));
        for (const UpgradeItem& item : items) {
            if (!item.IsForSale() || !item.IsOpen() || item.IsDone()) continue;
            const std::string node = EnumName(item.index) + (item.IsStat() ? "." + EnumName(item.stat) : "");
            offers.push_back({{"btnTurrets", tab, node}, item.Cost(), BenefitOf(item)});
        }
    }
}

double BenefitOf(SkillCardIndex card, int level, std::optional<ObjectType> onlyKind) {
    // A card's name begins with its turret's, and ends with what it does.
    const std::string name = EnumName(card);
    // For "sniper_tower" the card's name must begin with "sniper"; other cards have no benefit.
    if (onlyKind && !name.starts_with(ReplaceAll(EnumName(*onlyKind), "_tower", ""))) return 0;
    if (name.ends_with("attack")) return 4;
    if (name.ends_with("range") || name.ends_with("reduce_cost")) return 2.5;
    // The others are only the way to better ones.
    return level < 2 ? 1.5 : 0;
}

void AddCards(std::vector<Offer>& offers, std::optional<ObjectType> onlyKind) {
    if (!NotificationController::IsSkillCardPassCondition()) return;
    for (const auto* card : ConfigManager::GetConfig<SkillCardConfig>().GetAllSkillCard()) {
        if (!ReddotController::IsEnableReddotTabSkillCard(*card)) continue;
        // The level now held sets both the price of the next one and the benefit.
        const int level = SkillCardController::GetSkillCardLevel(card->index);
        offers.push_back({{"btnSkillCard", EnumName(card->index)},
                          SkillCardController::GetCost(*card, level).gold,
                          BenefitOf(card->index, level, onlyKind)});
    }
}

}  // namespace

void GoShopping(GameDriver& game, Shopping shopping, std::optional<ObjectType> onlyKind) {
    game.Tap("btnUpgrade");
    // The offers are made anew in each round, because a purchase changes levels and prices and may
    // open further items. The pointer to the best one is good for that round only.
    while (true) {
        std::vector<Offer> offers;
        AddUpgrades(offers, shopping, onlyKind);
        if (shopping == Shopping::everything) AddCards(offers, onlyKind);
        // The 1 keeps a free offer from dividing by zero. A benefit of 4 for 199 gold scores 0.02,
        // while a new turret for 9999 scores 0.1 and goes first.
        const Offer* best = BestOf(offers, [](const Offer& offer) { return offer.benefit / (offer.gold + 1); });
        const std::int64_t gold = CurrencyController::GetCurrencyGold();
        // Cheaper offers are not tried instead, so the gold is saved for the best one.
        if (!best || best->gold > gold) break;

        for (const std::string& button : best->taps) game.Tap(button);
        game.Tap("btnBuy");
        // The exact price must be gone. Without this check, a tap that bought nothing would have
        // the loop choose the same offer again and again.
        if (CurrencyController::GetCurrencyGold() != gold - best->gold)
            Fail("{} was not sold for {} gold", best->taps.back(), best->gold);
        // Asked first, since dismissing waits half a second even when no dialog is open.
        if (PopupManager::countListPopupOpen() > 0) DismissDialogs(game);
    }
    game.Tap("btnStages");
}

void DismissDialogs(GameDriver& game) {
    constexpr int mostInARow = 10;
    // One dialog may follow another, so the loop ends only after half a second without any. Ten
    // may be closed; an eleventh, or one that ignores the key, fails instead of looping forever.
    for (int closed = 0; game.WaitFor([] { return PopupManager::countListPopupOpen() > 0; }, 0.5); ++closed) {
        if (closed == mostInARow) Fail("a dialog does not close");
        game.Wait(0.5);
        game.PressKey("Escape");
        game.Wait(0.5);
    }
}

}  // namespace redoubt
