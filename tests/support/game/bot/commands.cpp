/*
 * Registers two script commands, each of which turns its one optional word into options and then
 * plays through the game driver. Both try the word in the same order: none gives the defaults,
 * then comes the command's own keyword, then a turret kind, and what is left must be a number or
 * the command fails. A battle's result is printed here, while a campaign is handed the stream.
 */
#include "support/game/bot/commands.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include <fmt/ranges.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "support/game/bot/campaign.h"
#include "support/script.h"

namespace redoubt {
namespace {

std::optional<ObjectType> FindTurretKind(std::string_view word) {
    const std::optional<ObjectType> kind = FindEnum<ObjectType>(word);
    // An object type that is no turret counts as unknown, so its name goes on to the number check
    // and fails there.
    return kind && IsTower(*kind) ? kind : std::nullopt;
}

/// The manner as a number, or a failure that lists what else it may be.
int ReadNumber(const std::string& manner, std::string_view words) {
    // Only digits pass: "12" is read, while "-1" and "1.5" fail. An empty word would pass too, but
    // both callers return before they get here.
    if (std::ranges::all_of(manner, [](unsigned char each) { return std::isdigit(each); }))
        return ScriptArguments(manner).Integer();
    std::vector<std::string> kinds;
    for (ObjectType kind : enumValues<ObjectType>) {
        if (IsTower(kind)) kinds.push_back(EnumName(kind));
    }
    Fail("\"{}\" is not {}, a turret kind ({}) or a number", manner, words, fmt::join(kinds, ", "));
}

BotOptions ReadBotOptions(const std::string& manner) {
    if (manner.empty()) return {};
    if (manner == "idle") return {.isIdle = true};
    if (const auto kind = FindTurretKind(manner)) return {.onlyKind = kind};
    return {.untilWave = ReadNumber(manner, "idle")};
}

CampaignOptions ReadCampaignOptions(const std::string& manner) {
    if (manner.empty()) return {};
    if (manner == "no-upgrades") return {.shopping = Shopping::turrets};
    if (const auto kind = FindTurretKind(manner)) return {.onlyKind = kind};
    return {.lastStage = ReadNumber(manner, "no-upgrades")};
}

const char* Outcome(const BattleResult& result) {
    // Without a win, hit points left mean that the battle was cut short.
    if (result.isWon) return "won";
    return result.baseHp > 0 ? "stopped" : "lost";
}

}  // namespace

void AddBotCommands(Script& script, GameDriver& game, std::ostream& out) {
    // The handlers keep references to the game and the stream, so both must outlive the script's
    // use of them.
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
