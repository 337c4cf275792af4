/*
 * Carries out the bot's moves as taps, and reports by its return values whether they could be
 * made. A move on the map taps a point, waits for the tile popup, presses a button in it and sees
 * to it that the popup is gone, so that the next tap meets a clear field.
 */
#include "support/game/bot/hands.h"

#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/click_tile_popup_manager.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "framework/popup/popup_manager.h"
#include "support/game/game_driver.h"
#include "support/sight.h"

namespace redoubt {
namespace {

/// Seconds, in which a tile popup opens or closes.
constexpr double popupTime = 0.2;

bool IsTilePopupShown() {
    return !ClickTilePopupManager::instance->GetNode().Children().empty();
}

}  // namespace

bool Hands::CanReach(Vec2 point) {
    return Camera::Main()->ViewRect().Contains(point) && !RaycastUi(Camera::Main()->WorldToScreen(point));
}

bool Hands::Press(std::string_view button) {
    const Sight sight;
    for (const Node* node : sight.Named(button)) {
        // Several nodes may share a name, so the first that can be hit is taken.
        if (const auto point = sight.AimAt(*node).point) return game.TapAt(*point), true;
    }
    return false;
}

bool Hands::TapWorld(Vec2 point) {
    if (!CanReach(point)) return false;
    game.TapAt(Camera::Main()->WorldToScreen(point));
    return true;
}

bool Hands::CloseTilePopup() {
    // An open dialog also ends the wait, even with the tile popup still there.
    const auto isClear = [] { return !IsTilePopupShown() || PopupManager::countListPopupOpen() > 0; };
    if (game.WaitFor(isClear, 2 * popupTime)) return false;
    Press("btnClose");
    game.WaitFor(isClear, 2 * popupTime);
    return true;
}

bool Hands::Choose(Vec2 point, std::string_view button) {
    if (!TapWorld(point)) return false;
    game.Wait(popupTime);
    const bool isPressed = Press(button);
    // The popup is closed even when the button was not found. Having to close it by hand means
    // that the choice did not go through, so that counts as a failure.
    return !CloseTilePopup() && isPressed;
}

bool Hands::Place(AbilityIndex ability, Vec2 point, bool isAir) {
    // The button toggles between road and air, so it is pressed only when the mode differs. After
    // an air placing it is pressed again, whether or not the placing worked, to return to the
    // roads.
    if (GamePlayManager::instance->isEnableAir() != isAir && !Press("btnEnableAir")) return false;
    const bool isPlaced = Choose(point, "place_" + std::string(EnumName(ability)));
    if (isAir) Press("btnEnableAir");
    return isPlaced;
}

}  // namespace redoubt
