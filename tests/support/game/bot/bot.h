#pragma once

#include <optional>

#include "config/enums/objects.h"

namespace redoubt {

class GameDriver;

struct BotOptions {
    /// Builds this kind of turret and no other.
    std::optional<ObjectType> onlyKind{};
    /// Only watches.
    bool isIdle = false;
    /// Hands the battle back, still running, when this wave begins.
    std::optional<int> untilWave{};
};

struct BattleResult {
    bool isWon = false;
    /// The one in which it ended, as the player counts.
    int wave = 0;
    int baseHp = 0;
    /// Of game time: what the battle takes at normal speed.
    double minutes = 0;
    int turrets = 0;

    bool operator==(const BattleResult&) const = default;
};

/// Plays the running battle, of any mode, at triple speed until its victory or defeat dialog is open. The bot knows the
/// waves as one who has played the stage before, and acts only by taps and with the battle's money. It does as a
/// tutorial says, draws no random numbers, watches no ad and never revives.
BattleResult PlayBattle(GameDriver& game, const BotOptions& options = {});

}  // namespace redoubt
