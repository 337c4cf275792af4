/*
 * Sends the steps a new player passes, and failures while the game loads, as analytics events. The
 * named steps, from the first title to the end of the tutorial, all go through LogFunnelOnce,
 * which keeps the steps already sent in the saved TutorialModel. Stage clears skip that record and
 * are only thinned out by stage number. The two load error reports are coroutines that wait for
 * Firebase before they send.
 */
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "online/analytics/firebase_controller.h"
#include "player/models/tutorial_model.h"

namespace redoubt {
namespace {

// A mission name must match the left side exactly: "place_tower" does not catch "place_tower_1".
constexpr std::pair<std::string_view, const char*> tutorialSteps[] = {
    {"select_stage", "Intro_Stage"},
    {"select_start", "First_Start_Stage"},
    {"place_tower", "First_Turret"},
    {"place_tower_1", "First_Turret2"},
    {"place_tower_2", "First_Turret3"},
    {"upgrade_tower_02", "First_Turret_Upgrade"},
    {"place_ability_02", "First_Wormhole"},
    {"place_ability_04", "First_Bomb"},
    {"stop_destroy_static_object", "First_Object"},
};

// Keeps every stage from 1 to 30, then every fifth up to 150: 30 and 35 pass, 31 and 155 do not.
bool IsMilestone(int stage) {
    return stage >= 1 && stage <= 150 && (stage <= 30 || stage % 5 == 0);
}

}  // namespace

bool FirebaseController::LogFunnelOnce(const std::string& step) {
    auto& tutorial = GetPlayerModel<TutorialModel>();
    // A step is marked only after LogEvent accepts it, so a refused one is tried again at the next
    // call.
    if (tutorial.IsLogged(step) || !LogEvent("funnel", {{"funnel_step", step}})) return false;
    tutorial.AddLogged(step);
    RunGuarded([&] { tutorial.Save(); });
    return true;
}

void FirebaseController::LogEventFirstTitle() {
    LogFunnelOnce("FirstTitle");
}

void FirebaseController::LogEventStage1Wave2Begin() {
    LogFunnelOnce("First_Wave");
}

void FirebaseController::LogEventTutorialComplete() {
    LogFunnelOnce("Tutorial_Complete");
}

// False covers three cases: a mission outside the table, a step logged before, and an event that
// was not accepted.
bool FirebaseController::LogEventTutorialProgress(std::string_view mission) {
    for (const auto& [name, step] : tutorialSteps) {
        if (name == mission) return LogFunnelOnce(step);
    }
    return false;
}

void FirebaseController::LogEventFirstTimeClearStageSpecific(int stage) {
    // Nothing here remembers the stage, so the caller must call this on the first clear only.
    if (IsMilestone(stage)) LogEvent("funnel", {{"funnel_step", fmt::format("Stage_Clear_{}", stage)}});
}

Task<> FirebaseController::LogErrorLoadGame_EntryScene() {
    // The wait reads a member through this, so the controller has to outlive it.
    co_await WaitUntil([this] { return isFirebaseAvailable; });
    const DeviceInfo device = DeviceInfo::Query();
    LogEvent("trackError_openGame", {{"uid", GetLogIDForErrorLoadGame()},
                                     {"device_name", device.model},
                                     {"device_version", device.operatingSystem},
                                     {"system_language", EnumName(Application::Language())},
                                     {"ram", device.memoryMegabytes},
                                     {"cpu_type", device.processorType},
                                     {"cpu_cores", device.processorCount}});
}

Task<> FirebaseController::LogErrorLoadGame_MenuScene() {
    co_await WaitUntil([this] { return isFirebaseAvailable; });
    LogEvent("trackError_menuGame", {{"uid", GetLogIDForErrorLoadGame()}});
}

}  // namespace redoubt
