/*
 * Creates a popup for each tap, lists it and then opens it at the tile. The list runs from oldest
 * to newest and decides what counts as open: searches look only there, and closing a popup takes
 * it off.
 */
#include "battle/tile_popups/click_tile_popup_manager.h"

#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/popup_place_ability.h"
#include "battle/tile_popups/popup_place_change_turret.h"
#include "battle/tile_popups/popup_place_turret.h"
#include "battle/tile_popups/popup_place_upgrade.h"

namespace redoubt {

template <class T>
T& ClickTilePopupManager::Create() {
    T& popup = AddItem<T>(GetNode());
    // Listed before the caller opens it, so it can already be found or closed while it opens.
    popupClicks.emplace_back(popup);
    return popup;
}

void ClickTilePopupManager::OpenPopupTurret(Vec2 posClick, Vec2i posArray) {
    if (IsCanOpenTurret()) Create<PopupPlaceTurret>().OpenPopup(posClick, posArray, true);
}

void ClickTilePopupManager::OpenPopupAbility(Vec2 posClick, Vec2i posArray, bool isPlusCoord) {
    Create<PopupPlaceAbility>().OpenPopup(posClick, posArray, isPlusCoord);
}

void ClickTilePopupManager::OpenPopupUpgrade(Vec2 posClick, Vec2i posArray, TowerObject& turretObject) {
    Create<PopupPlaceUpgrade>().OpenPopup(posClick, posArray, turretObject);
}

void ClickTilePopupManager::OpenPopupChangeTurret(Vec2 posClick, Vec2i posArray, TowerObject& turretObject,
                                                  bool isForever) {
    Create<PopupPlaceChangeTurret>().OpenPopup(posClick, posArray, turretObject, isForever);
}

bool ClickTilePopupManager::IsCanOpenTurret() const {
    return !IsRandomBattle();
}

void ClickTilePopupManager::ClosePopupClick(PopupClick& popup) {
    // Removed before it is closed, so a second call for the same popup, even from within
    // ClosePopup, does nothing.
    if (std::erase(popupClicks, &popup) > 0) popup.ClosePopup();
}

// Closes the newest first. The end of the list is read afresh each time, so closing one popup may
// close others too.
void ClickTilePopupManager::CloseAllPopup() {
    while (!popupClicks.empty()) ClosePopupClick(*popupClicks.back());
}

PopupClick* ClickTilePopupManager::Find(const std::type_info& type) const {
    for (const auto& listed : popupClicks) {
        // Compares the object's real class, so a subclass does not match. GetPopupClick relies on
        // this for its cast.
        if (PopupClick& popup = *listed; typeid(popup) == type) return &popup;
    }
    return nullptr;
}

}  // namespace redoubt
