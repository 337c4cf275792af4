#include "devtools/balance/battle_records.h"

#include "battle/modes/game_play_manager.h"
#include "config/developer_switches.h"
#include "devtools/log_controller.h"
#include "engine/core/log.h"

namespace redoubt {

// The log has no column for the mode, and a battle that plays itself says nothing of its difficulty.
bool BattleRecords::IsAddLogBalance() {
    return GamePlayManager::instance->gameModeType == GameModeType::normal && !AutoPlay::isAutoPlay();
}

LogDataGameplayItem& BattleRecords::CurrentPlay() {
    const int wave = GamePlayManager::instance->GetWaveCurrent();
    if (std::exchange(playedWave, wave) != wave) play = {};
    return play;
}

void BattleRecords::StartLogData() {
    logDataGamePlays.clear();
    play = {};
    isWon = false;
}

void BattleRecords::SetHaveValue() {
    const LogDataGameplayItem finished = std::exchange(CurrentPlay(), {});
    if (IsAddLogBalance()) logDataGamePlays.push_back({*BattleState::stage, playedWave, {finished}});
}

void BattleRecords::AddLogData() {
    // A run can be ended again, by a further enemy in the same frame or by leaving its last dialog.
    const GamePlayManager& battle = *GamePlayManager::instance;
    if (const int hp = battle.hpMainBase.Get(); hp > 0) {
        if (battle.remainEnemy() <= 0 && !std::exchange(isWon, true)) SetHaveValue();
    } else if (hp == 0 && CurrentPlay().HpDeducted > 0) {
        play.isFail = true;
        SetHaveValue();
    }
    play = {};

    if (logDataGamePlays.empty()) return;
    RunGuarded([this] { LogController::instance->log.AddData(std::exchange(logDataGamePlays, {})); });
}

}  // namespace redoubt
