#pragma once

#include <typeinfo>
#include <vector>

#include "battle/tile_popups/popup_click.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class TowerObject;

/// Opens the small popups that stand at a tapped tile, as children of its node, and keeps the list of the open ones.
/// `posClick` is the tile's lower-left corner in the world, and `posArray` its column and row.
class ClickTilePopupManager : public SceneSingleton<ClickTilePopupManager> {
public:
    /// Does nothing in the random mode, where turrets come from cards.
    void OpenPopupTurret(Vec2 posClick, Vec2i posArray);
    /// Without `isPlusCoord` the popup stands exactly at `posClick`, as on an airway.
    void OpenPopupAbility(Vec2 posClick, Vec2i posArray, bool isPlusCoord);
    void OpenPopupUpgrade(Vec2 posClick, Vec2i posArray, TowerObject& turretObject);
    void OpenPopupChangeTurret(Vec2 posClick, Vec2i posArray, TowerObject& turretObject, bool isForever);

    bool IsCanOpenTurret() const;
    bool IsCanOpenAbility() const { return true; }

    void ClosePopupClick(PopupClick& popup);
    void CloseAllPopup();

    /// The oldest open popup of exactly this class, or null.
    template <class T>
    T* GetPopupClick() const {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    template <class T>
    T& Create();
    PopupClick* Find(const std::type_info& type) const;

    std::vector<Ref<PopupClick>> popupClicks;
};

}  // namespace redoubt
