/*
 * Picks the next stage for unattended play and enters its battle. The shared `BattleState::stage`
 * holds the stage just played and is moved on in place, so it already names the new stage when the
 * battle is entered. A tab without a battle mode leaves it as it is.
 */
#include "menu/hub/auto_play.h"

#include "battle/modes/common/battle_state.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/stage_config.h"
#include "menu/hub/enter_battle.h"
#include "player/controllers/leaderboard_controller.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// Moves on to the mode's next stage, unless the last has been played. Before any battle that is the first.
bool Advance(int& stage, GameModeType mode) {
    if (stage >= ConfigManager::GetConfig<StageConfig>().GetMaxStage(mode)) return false;
    // A negative stage counts as 0, so -1 and 0 both give 1, while 4 gives 5.
    stage = std::max(stage, 0) + 1;
    return true;
}

}  // namespace

void ContinueAutoPlay(TabMenuType tab) {
    if (!AutoPlay::isAutoPlay()) return;
    int& stage = *BattleState::stage;
    switch (tab) {
        case TabMenuType::select_stage:
            if (!Advance(stage, GameModeType::normal)) return;
            PopupMissionList::stageSelect->Set(stage);
            return EnterBattle(SceneName::gameplay, stage);
        case TabMenuType::infinity_mode:
            // Map numbers may have gaps: after map 4, if 5 does not exist, the loop tries 6. It
            // ends without a battle once the highest number has been passed over.
            while (Advance(stage, GameModeType::infinite)) {
                if (LeaderboardController::IsMapExist(GameModeType::infinite, stage))
                    return EnterBattle(SceneName::infinite, stage);
            }
            return;
        case TabMenuType::random_mode:
            if (Advance(stage, GameModeType::random)) EnterBattle(SceneName::random, stage);
            return;
        default: return;
    }
}

}  // namespace redoubt
