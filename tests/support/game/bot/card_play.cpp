/*
 * Plays the random mode's hand of cards, one card a call at most. PlayCard goes through the hand
 * in order and asks TargetFor where each card would do good; the first card with a target is
 * played there. The helpers score turrets, sites or obstacles with BestOf, where a score of zero
 * means no target. If no card has one, a crowded hand may have a card exchanged.
 */
#include "support/game/bot/card_play.h"

#include "battle/field/other_object_manager.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/hud/random/layout_card_random_presenter.h"
#include "battle/hud/random/ui_gameplay_random_view.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_gun_object.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "support/game/bot/best_of.h"
#include "support/game/bot/defence.h"
#include "support/game/bot/hands.h"

namespace redoubt {
namespace {

/// Seconds of life below which a turret is worth a recovery card.
constexpr float wornOut = 40;

std::optional<Vec2> BestTurret(auto score) {
    const auto* best = BestOf(TowerManager::instance->lTurret, [&](const Ref<TowerObject>& turret) {
        // A turret out of reach scores 0 and so can't be chosen, as BestOf wants a score above
        // zero.
        return Hands::CanReach(turret->Position()) ? static_cast<double>(score(*turret)) : 0;
    });
    return best ? std::optional((*best)->Position()) : std::nullopt;
}

std::optional<Vec2> BestSite(const TurretConfigItem& row, const Outlook& outlook) {
    const Defence defence(outlook);
    // The sites need a variable of their own, because BestOf returns a pointer into them.
    const std::vector<Vec2> sites = FreeSites();
    Post post(row, {});
    const Vec2* best = BestOf(sites, [&](Vec2 site) {
        post.pos = site;
        return defence.Relief(post);
    });
    return best ? std::optional(*best) : std::nullopt;
}

/// Only the top level lasts, so a turret that is half way there comes first.
std::optional<Vec2> BestUpgrade(const Outlook& outlook) {
    const Defence defence(outlook);
    return BestTurret([&](const TowerObject& turret) {
        const TurretConfigItem* next = NextLevelOf(turret);
        // At level 2 a relief of 30 scores 60 and beats a relief of 50 at level 1. A turret
        // without a next level scores 0.
        return next ? defence.Relief({*next, turret.Position()}) * turret.level : 0;
    });
}

std::optional<Vec2> RichestObstacle() {
    const auto* best = BestOf(ObstacleManager::instance->lObstacle, [](const auto& obstacle) {
        return Hands::CanReach(obstacle->posWorld) ? obstacle->objCfg.reward_in_combat_random_mode : 0;
    });
    return best ? std::optional((*best)->posWorld) : std::nullopt;
}

bool IsFighting(const TowerObject& turret) {
    // A turret that is not a TowerGunObject gives null here and counts as not fighting.
    const auto* gun = dynamic_cast<const TowerGunObject*>(&turret);
    return gun && gun->isAttackEnemy();
}

std::optional<Vec2> TargetFor(ObjectIndex card, const Outlook& outlook) {
    using Turret = const TowerObject&;
    switch (card) {
        case ObjectIndex::card_upgrade_turret: return BestUpgrade(outlook);
        case ObjectIndex::card_increase_damage:
            // The bool works as 0 or 1, so a turret that can't take the card scores 0 and any
            // other scores its level.
            return BestTurret([](Turret turret) { return CanTakeDamageCard(turret) * turret.level; });
        case ObjectIndex::card_recover_life_time:
            return BestTurret([](Turret turret) {
                // Among the turrets that are running out, the highest level is saved first, not
                // the one with the least time left.
                return turret.IsHaveTimeLife() && turret.remainTimeLife() < wornOut ? turret.level : 0;
            });
        case ObjectIndex::hero: return BestTurret([](Turret turret) { return IsFighting(turret) * turret.level; });
        case ObjectIndex::hammer: return RichestObstacle();
        default: {
            // Any other card is looked up as a turret; a card that is none has no row, hence no
            // target, and is passed over.
            const TurretConfigItem* turret = ConfigManager::GetConfig<TurretConfig>().GetObj(card);
            return turret ? BestSite(*turret, outlook) : std::nullopt;
        }
    }
}

}  // namespace

void PlayCard(Hands& hands, const Outlook& outlook) {
    CardHand& hand = *GamePlayModeRandomManager::Running();
    const int capacity = LayoutCardRandomPresenter::Capacity();
    // Iterates over a copy, since playing a card may change the hand's own list.
    for (const auto& card : std::vector(hand.itemCardRandomPresenters)) {
        if (card->indexPoint >= capacity) continue;
        const bool isMirror = card->objectIndex == ObjectIndex::card_mirror;
        // A mirror is aimed as the previously selected card would be.
        const auto target = TargetFor(isMirror ? hand.objectSelectPrev.Get() : card->objectIndex, outlook);
        if (!target) continue;
        if (hand.indexCardSelect.Get() != card->indexCard) hands.Press(card->GetNode().name);
        // A negative index means that no card is selected, as when the press did not take; the
        // field is then left alone.
        if (hand.indexCardSelect.Get() >= 0) hands.TapWorld(*target);
        return;
    }

    // The division rounds down: with a capacity of 7, three cards make a crowd. From a capacity of
    // 2 on, this also ensures that front() below has a card.
    const bool isCrowded = std::ssize(hand.itemCardRandomPresenters) >= capacity / 2;
    if (!isCrowded || !UIGameplayRandomView::Get().IsFinishCooldownCard()) return;
    // When the exchange is already switched on, the button is not pressed again. Otherwise the
    // first card is pressed only if the button could be.
    if (hand.IsChangeCard.Get() || hands.Press("btnChangeCard"))
        hands.Press(hand.itemCardRandomPresenters.front()->GetNode().name);
}

}  // namespace redoubt
