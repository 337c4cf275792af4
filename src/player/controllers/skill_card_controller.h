#pragma once

#include "config/enums/skill_cards.h"
#include "engine/core/observable.h"

namespace redoubt {

struct SkillCardConfigItem;
struct SkillCardItem;
struct SkillCardUpgradeConfigItem;

struct SkillCardCost {
    int star = 0;
    int gold = 0;
};

/// The skill cards' levels and prices. Stars are never taken: the balance follows from the levels bought.
/// Asking for a card that the tables lack throws.
class SkillCardController {
public:
    static SkillCardItem& GetSkillCard(SkillCardIndex card);
    static Observable<int>& GetSkillCardLeveRx(SkillCardIndex card);
    static Observable<bool>& IsSkillCardUnlockRx(SkillCardIndex card);
    static int GetSkillCardLevel(SkillCardIndex card);
    static bool IsSkillCardUnlock(SkillCardIndex card);
    static bool IsBuyed(SkillCardIndex card);
    static bool IsCanUpgrade(const SkillCardUpgradeConfigItem& row);

    /// The price of the level after `level`; at the top, that of the last level.
    static SkillCardCost GetCost(SkillCardIndex card, int level);
    static SkillCardCost GetCost(const SkillCardConfigItem& row, int level);
    static bool IsCanBuy(SkillCardIndex card, int level);
    static bool IsCanBuy(const SkillCardConfigItem& row, int level);

    /// Buys for the price of one level. The caller has checked `IsCanBuy`. Each throws when the purchase cannot be
    /// saved, and the player then has the card and the gold as before it.
    static void UpgradeSkillCard(SkillCardIndex card, int levels);
    /// Unlocks the card and buys its first level.
    static void UnlockSkillCard(SkillCardIndex card);
    /// For developer tools.
    static void SetSkillCardLevel(SkillCardIndex card, int level);

    static int GetTotalStarUsedForSkillCard();
    static int GetTotalStarUsedUpgradeSkillCard();
};

}  // namespace redoubt
