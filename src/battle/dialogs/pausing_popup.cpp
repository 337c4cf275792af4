/*
 * Takes the pause flag on opening and hands it back on closing. hasPaused links the two steps, so
 * a dialog that never paused the battle changes nothing when it closes.
 */
#include "battle/dialogs/pausing_popup.h"

#include "battle/modes/game_play_manager.h"

namespace redoubt {

void PausingPopup::Start() {
    BasePopup::Start();
    const auto battle = GamePlayManager::instance;
    // A dialog already closing must not pause, since nothing might be left to resume the battle.
    if (!battle || IsClosing()) return;
    hasPaused = true;
    // Must be read before the flag is set, or closing would leave the battle paused.
    isFirstPause = battle->isPause.Get();
    battle->isPause.Set(true);
    if (holdsCamera) battle->SetActiveOpenPopup(true);
}

void PausingPopup::OnClosePopup(bool isRunAnim) {
    if (const auto battle = GamePlayManager::instance; battle && hasPaused) {
        if (RestoresPause()) battle->isPause.Set(isFirstPause);
        if (holdsCamera) battle->SetActiveOpenPopup(false);
    }
    BasePopup::OnClosePopup(isRunAnim);
}

}  // namespace redoubt
