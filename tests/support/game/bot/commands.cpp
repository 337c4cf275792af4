#include "support/game/bot/commands.h"

#include <ostream>

#include "engine/core/enum_names.h"
#include "support/game/bot/campaign.h"
#include "support/script.h"

namespace redoubt {
namespace {

BotOptions ReadBotOptions(const std::string& manner) {
    if (manner.empty()) return {};
    if (manner == "idle") return {.isIdle = true};
    if (const auto kind = FindEnum<ObjectType>(manner)) return {.onlyKind = kind};
    return {.untilWave = ScriptArguments(manner).Integer()};
}

CampaignOptions ReadCampaignOptions(const std::string& manner) {
    if (manner.empty()) return {};
    if (manner == "no-upgrades") return {.shopping = Shopping::turrets};
    if (const auto kind = FindEnum<ObjectType>(manner)) return {.onlyKind = kind};
    return {.lastStage = ScriptArguments(manner).Integer()};
}

const char* Outcome(const BattleResult& result) {
    if (result.isWon) return "won";
    return result.baseHp > 0 ? "stopped" : "lost";
}

}  // namespace

void AddBotCommands(Script& script, GameDriver& game, std::ostream& out) {
    script.Add("bot [idle|TURRET_KIND|UNTIL_WAVE]", [&](ScriptArguments& arguments) {
        const BattleResult result = PlayBattle(game, ReadBotOptions(arguments.Rest()));
        out << fmt::format("{} in wave {} after {:.1f} minutes, with {} turrets and {} hit points\n", Outcome(result),
                           result.wave, result.minutes, result.turrets, result.baseHp);
    });
    script.Add("campaign [no-upgrades|TURRET_KIND|LAST_STAGE]", [&](ScriptArguments& arguments) {
        CampaignOptions options = ReadCampaignOptions(arguments.Rest());
        options.table = &out;
        PlayCampaign(game, options);
    });
}

}  // namespace redoubt
