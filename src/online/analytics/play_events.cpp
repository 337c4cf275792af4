/*
 * Reports finished plays, random mode actions and achievements as analytics events. The
 * achievement overloads for missions, objects and cards turn their arguments into strings and a
 * number, and meet in the one overload that builds the event. TrackingMission feeds that path by
 * itself: it subscribes to the progress of missions and logs one when it can be claimed. Two kinds
 * of event must not repeat, the first clear of a random wave and a daily mission, so each is
 * checked against a stored record before it is sent and added to it afterwards.
 */
#include "config/config_manager.h"
#include "config/enums/analytics_names.h"
#include "config/tables/mission_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/text_tools.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/mission_model.h"
#include "player/models/statistic_model.h"

namespace redoubt {
namespace {

// Random mode wins whatever the board is. In infinite mode the part of the board's name after its
// last underscore becomes the suffix, so a name such as "infinity_week_3" gives "Infinity3". Every
// other pairing counts as "Stage", including infinite mode with a board whose name does not start
// with "infinity".
std::string PlayCategory(GameModeType mode, LeaderboardType board) {
    if (mode == GameModeType::random) return "Random";
    const std::string boardName = EnumName(board);
    if (mode != GameModeType::infinite || !boardName.starts_with("infinity")) return "Stage";
    return "Infinity" + boardName.substr(boardName.rfind('_') + 1);
}

}  // namespace

void FirebaseController::LogEventPlayEnd(const PlayEndEvent& event) {
    // The same number is sent under "stage" for normal mode and under "map" for the other modes,
    // so that the two do not mix in one parameter.
    EventParameters parameters{{"tag", "Playend"},
                               {"u_play_id", IdOrNew(event.logID)},
                               {"play_category", PlayCategory(event.gameMode, event.leaderboardType)},
                               {"play_result", EnumName(event.play_result)},
                               {event.gameMode == GameModeType::normal ? "stage" : "map", event.stageOrMap},
                               {"Relay", event.relay},
                               {"Wave", event.wave},
                               {"category_best_stage", event.bestStageCategory},
                               {"replay", event.isReplay ? "Y" : "N"},
                               {"score", event.achieveScore},
                               {"get_Star", event.starEarned},
                               {"get_Crystal", event.crystalEarned},
                               {"playtime", event.playTimeSeconds}};
    // A count of -1 stands for no star result and removes the parameter, while 0 stars is a real
    // result and is still sent.
    if (event.starEarned == -1) parameters.erase("get_Star");
    LogEvent("playend", parameters);
}

void FirebaseController::LogRandomContinue(int stage, int wave, int count) {
    LogEvent("RandomContinue", {{"u_play_id", GetUID()}, {"place", stage}, {"wave", wave}, {"count", count}});
}

void FirebaseController::LogRandomBoxBuy(int stage, int wave, int count) {
    LogEvent("RandomBoxBuy", {{"u_play_id", GetUID()}, {"place", stage}, {"wave", wave}, {"count", count}});
}

void FirebaseController::LogRandomWaveClearFirst(int stage, int wave) {
    // Waves count from 1 here. The stored record is asked before sending and extended only when
    // LogEvent returns true, so a refused event gets another chance.
    if (wave <= 0 || !StageController::IsCanLogWaveClearFirst(stage, wave)) return;
    if (LogEvent("RandomWaveClear", {{"place", stage}, {"wave", wave}}))
        StageController::AddWaveClearFirstLogged(stage, wave);
}

void FirebaseController::LogRandomResult(int wave, int countRevive, int box, const std::string& play_result) {
    LogEvent("RandomResult", {{"u_play_id", GetUID()},
                              {"play_result", play_result},
                              {"wave", wave},
                              {"continue", countRevive},
                              {"box", box}});
}

void FirebaseController::LogEventAchievement(const std::string& category, int result, const std::string& id,
                                             const std::string& logID) {
    EventParameters parameters{{"tag", "Achieve"}, {"u_achv_id", IdOrNew(logID)}, {"achv_category", category}};
    // Trim serves the test alone: a blank id is left out, and any other is sent with its spaces as
    // they are.
    if (!Trim(id).empty()) parameters["achv_id"] = id;
    // Negative means that there is no result to report; 0 is sent.
    if (result >= 0) parameters["achv_result"] = result;
    LogEvent("achievement", parameters);
}

// The category goes unused: every mission is reported as "DailyMission" with result 1, and the
// mission's name is the id.
void FirebaseController::LogEventAchievement(MissionCategoryType, MissionType mission, const std::string& logID) {
    LogEventAchievement("DailyMission", 1, EnumName(mission), logID);
}

void FirebaseController::LogEventAchievement(ObjectIndex object, UpgradeType upgrade, int level,
                                             const std::string& logID) {
    LogEventAchievement(GetCategoryFirebaseLog(object), level, GetIDFirebaseLog(upgrade, object), logID);
}

void FirebaseController::LogEventAchievement(ObjectIndex object, UpgradeType, const std::string& logID) {
    // An unlock has no level, and -1 keeps achv_result out of the event.
    LogEventAchievement(GetCategoryFirebaseLog(object), -1, "Unlock", logID);
}

void FirebaseController::LogEventAchievement(SkillCardIndex card, int level, const std::string& logID) {
    LogEventAchievement(GetCategoryFirebaseLog(card), level, "Upgrade", logID);
}

// Call this once for a category: each call adds another set of subscriptions.
void FirebaseController::TrackingMission(MissionCategoryType category) {
    auto& missions = GetPlayerModel<MissionModel>();
    for (const MissionConfigItem* row : ConfigManager::GetConfig<MissionConfig>().GetConfigs(category)) {
        // The mission is captured by value because the callback runs long after the loop's row
        // variable is gone.
        const auto logIfDue = [this, category, mission = row->mission] {
            auto& statistics = GetPlayerModel<StatisticModel>();
            // Progress can change again after the mission becomes claimable, so the statistics
            // record stops a second event for it.
            if (!MissionController::IsCanClaimDailyMission(mission) || statistics.IsDailyMissionLogged(mission)) return;
            LogEventAchievement(category, mission, {});
            statistics.AddDailyMissionLogged(mission);
        };
        // This mission depends on the others, so it listens to the signal of the whole daily list
        // instead of a progress value of its own.
        if (row->mission == MissionType::clear_all_daily_missions) {
            Subscribe(missions.notifyDailyMission, logIfDue);
        } else {
            Subscribe(missions.GetDailyMission(row->mission).progress, logIfDue);
        }
    }
}

}  // namespace redoubt
