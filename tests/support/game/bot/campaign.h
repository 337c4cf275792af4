#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "support/game/bot/bot.h"
#include "support/game/bot/shopping.h"

namespace redoubt {

struct CampaignOptions {
    Shopping shopping = Shopping::everything;
    /// From the stage in which the player owns it, the bot builds and pays for this kind of turret alone.
    std::optional<ObjectType> onlyKind{};
    std::optional<int> lastStage{};
    /// Receives the table of the run, a line as each stage ends.
    std::ostream* table = nullptr;
};

struct StageResult {
    int stage = 0;
    /// Of the last attempt.
    BattleResult battle;
    /// How often the stage before was played again for its gold.
    int replays = 0;
};

/// Plays on from the player's newest stage, through the menu, and shops before each battle. After a defeat the bot
/// replays the stage before for gold and tries again, twice at most; then it gives up, and that stage ends the list.
/// It takes no gift, mission reward or ad, so its gold is that of its victories.
std::vector<StageResult> PlayCampaign(GameDriver& game, const CampaignOptions& options = {});

}  // namespace redoubt
