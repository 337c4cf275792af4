/*
 * Supplies the game clock and feeds the play-time mission. SetTimeFromAPI stores the server's time
 * beside the engine time of its arrival, UtcNowNoCheatTime advances it by the engine time since
 * then, and UtcNow adds the saved offset on top.
 */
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
    // A tick stands for one minute, so the 60 and the 1 must change together. Ticks that come
    // before the models are loaded are dropped.
    Subscribe(Interval(60).Where(&PlayerModelManager::IsLoaded), [] { UpdateMinutePlayTime(1); });
}

void TimeMenuController::SetTimeFromAPI(std::optional<DateTime> utc) {
    *UTCFromAPI = utc;
    *timeStartPlay = Time::SinceStartup();
}

DateTime TimeMenuController::UtcNow() {
    // The offset lives in a player model, so it counts as 0 while there is no manager;
    // GetPlayerModel would throw then.
    const std::int64_t offset = PlayerModelManager::instance ? GetPlayerModel<TimeModel>().cheatMinuteRx.Get() : 0;
    return UtcNowNoCheatTime().AddMinutes(static_cast<double>(offset));
}

DateTime TimeMenuController::UtcNowNoCheatTime() {
    // A server time of 12:00 that arrived at engine second 30 gives 12:01 at engine second 90.
    if (const std::optional<DateTime>& server = *UTCFromAPI)
        return server->AddSeconds(Time::SinceStartup() - *timeStartPlay);
    return DateTime::FromUnixSeconds(0).AddSeconds(Time::SteadyUnixNow());
}

void TimeMenuController::AddTime(std::int64_t minutes) {
    auto& model = GetPlayerModel<TimeModel>();
    // Dates run from the year 1 to 9999, and a saved clock outside them would fail every start.
    const auto offsetTo = [](int year) {
        return TruncateTo<std::int64_t>((DateTime(year, 1, 1) - UtcNowNoCheatTime()).TotalMinutes());
    };
    const std::int64_t offset = model.cheatMinuteRx.Get();
    // The limits hold for the whole offset, so the part already stored is subtracted to bound this
    // step. With 100 stored and an upper limit of 1000, at most 900 is added.
    Increase(model.cheatMinuteRx, std::clamp(minutes, offsetTo(1000) - offset, offsetTo(9000) - offset));
    model.Save();
}

void TimeMenuController::UpdateMinutePlayTime(int minutes) {
    MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::stay_connected, minutes, true);
}

}  // namespace redoubt
