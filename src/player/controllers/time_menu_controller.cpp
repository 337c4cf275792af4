#include "player/controllers/time_menu_controller.h"

#include "config/game_clock.h"
#include "engine/core/numbers.h"
#include "engine/core/stream.h"
#include "engine/core/time.h"
#include "player/controllers/mission_controller.h"
#include "player/models/records.h"
#include "player/models/time_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

void TimeMenuController::Awake() {
    SceneSingleton::Awake();
    GameClock::SetSource(UtcNow);
}

void TimeMenuController::Start() {
    Subscribe(Interval(60).Where(&PlayerModelManager::IsLoaded), [] { UpdateMinutePlayTime(1); });
}

void TimeMenuController::SetTimeFromAPI(std::optional<DateTime> utc) {
    *UTCFromAPI = utc;
    *timeStartPlay = Time::SinceStartup();
}

DateTime TimeMenuController::UtcNow() {
    const std::int64_t offset = PlayerModelManager::instance ? GetPlayerModel<TimeModel>().cheatMinuteRx.Get() : 0;
    return UtcNowNoCheatTime().AddMinutes(static_cast<double>(offset));
}

DateTime TimeMenuController::UtcNowNoCheatTime() {
    if (const std::optional<DateTime>& server = *UTCFromAPI)
        return server->AddSeconds(Time::SinceStartup() - *timeStartPlay);
    return DateTime::FromUnixSeconds(0).AddSeconds(Time::SteadyUnixNow());
}

void TimeMenuController::AddTime(std::int64_t minutes) {
    auto& model = GetPlayerModel<TimeModel>();
    // Dates end with the year 9999, and a saved clock beyond it would fail every start.
    const auto largestOffset = TruncateTo<std::int64_t>((DateTime(9000, 1, 1) - UtcNowNoCheatTime()).TotalMinutes());
    Increase(model.cheatMinuteRx, std::min(minutes, largestOffset - model.cheatMinuteRx.Get()));
    model.Save();
}

void TimeMenuController::UpdateMinutePlayTime(int minutes) {
    MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::stay_connected, minutes, true);
}

}  // namespace redoubt
