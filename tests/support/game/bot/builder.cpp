/*
 * Chooses what to buy in a battle by the relief each purchase brings for its price. Plan rates new
 * turrets on the free sites and upgrades of standing ones, and keeps a shortlist of the best.
 * Spend is meant to be called again and again: it plans anew only when the situation has changed,
 * and buys the first entry it can pay for.
 */
#include "support/game/bot/builder.h"

#include "battle/combat/formula.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "player/controllers/tower_controller.h"
#include "support/game/bot/defence.h"
#include "support/game/bot/hands.h"

namespace redoubt {
namespace {

/// Money in hand shoots nobody: the bot does not wait for a purchase while one this good is within its means.
constexpr double nearlyAsGood = 0.85;
/// What an upgrade is worth over a new turret that does as much, since it takes no ground and opens the next level.
constexpr double upgradeFavour = 1.35;

}  // namespace

void Builder::Spend() {
    const GamePlayManager& battle = *GamePlayManager::instance;
    const std::pair situation{battle.GetWaveCurrent(), ObstacleManager::instance->lObstacle.size()};
    // An empty plannedFor differs from every situation, so the first call and the call after a
    // purchase both plan.
    if (std::exchange(plannedFor, situation) != situation) Plan();

    const std::int64_t money = battle.currency.Get();
    // The list is sorted by worth, so the first affordable entry is the best affordable one. If
    // there is none, the money is kept for a later call.
    const auto choice = std::ranges::find_if(shortlist, [money](const Purchase& each) { return each.price <= money; });
    if (choice == shortlist.end()) return;
    hands.Choose(choice->site, choice->button);
    // The purchase has changed the turrets and perhaps the free sites, so the old list no longer
    // holds.
    plannedFor.reset();
}

bool Builder::IsAllowed(const TurretConfigItem& row) const {
    const auto& stages = ConfigManager::GetConfig<StageConfig>();
    // Without onlyKind, value_or yields the row's own type and the comparison is true for every
    // kind.
    return onlyKind.value_or(row.type) == row.type && TowerController::IsUnlockTower(row.index) &&
           stages.IsHasTurret(GamePlayManager::instance->gameModeType, *GamePlayManager::stage, row.index);
}

void Builder::Plan() {
    const Defence defence(outlook);
    shortlist.clear();
    const auto consider = [&](const Post& post, std::string button, std::int64_t price, double favour) {
        // A relief of 200 for a price of 100 is worth 2 as a new turret, and 2.7 as an upgrade
        // with its favour of 1.35. Posts that bring no relief are dropped.
        const double worth = favour * defence.Relief(post) / static_cast<double>(price);
        if (worth > 0) shortlist.push_back({post.pos, std::move(button), price, worth});
    };

    const std::vector<Vec2> sites = FreeSites();
    const auto& turrets = ConfigManager::GetConfig<TurretConfig>();
    for (ObjectType kind : turrets.GetAllTower()) {
        // One post serves all sites of a kind; only its position changes in the inner loop.
        Post post(*turrets.GetObj(kind, 1), {});
        if (!IsAllowed(*post.row)) continue;
        const std::int64_t price = Formula::GetCostTurretBuildInCombat(*post.row);
        for (Vec2 site : sites) {
            post.pos = site;
            consider(post, "build_" + std::string(EnumName(kind)), price, 1);
        }
    }
    for (const auto& turret : TowerManager::instance->lTurret) {
        const TurretConfigItem* next = NextLevelOf(*turret);
        if (!next || !IsAllowed(*next) || !Hands::CanReach(turret->Position())) continue;
        consider({*next, turret->Position()}, "btnUpgrade", Formula::GetCostTurretUpgradeInCombat(turret->ObjCfg()),
                 upgradeFavour);
    }

    std::ranges::stable_sort(shortlist, std::greater(), &Purchase::worth);
    // If the best is worth 4, the bar is 3.4: an entry of 3.5 stays and one of 3.3 goes. Cheap but
    // poor purchases thus never use up the savings.
    const double bar = shortlist.empty() ? 0 : nearlyAsGood * shortlist.front().worth;
    std::erase_if(shortlist, [bar](const Purchase& each) { return each.worth < bar; });
}

}  // namespace redoubt
