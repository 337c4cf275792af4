#pragma once

#include <optional>

#include "battle/tile_popups/popup_click.h"
#include "config/enums/objects.h"

namespace redoubt {

class Image;
class TowerObject;

/// Turns a turret into one of another type and the same level: for a while, or for good.
class BtnPlaceChangeTurretPresenter : public Component {
public:
    View Build();
    void SetData(Vec2 point, Vec2i cell, ObjectType newType, TowerObject& turret, bool forever);
    /// `onClick` runs once the change has been made.
    void SetOnClick(std::function<void()> onClick);

    ObjectType type = ObjectType::undefined;

private:
    void ReplaceTurret();

    Ref<Image> image;
    Ref<Button> btnSelect;
    Vec2 pos;
    Vec2i posArray;
    Ref<TowerObject> towerObject;
    bool isForever = false;
};

/// Opens on a turret while the change ability or card is selected, with the four other types. It pauses the battle.
class PopupPlaceChangeTurret : public PopupClick {
public:
    View Build();
    void OpenPopup(Vec2 posClick, Vec2i cell, TowerObject& turretObject, bool isForever);
    /// The screen point of that type's button once the popup is open; zero without one.
    Task<Vec2> GetPosBtn(ObjectType type);

    Vec2i posArray;

private:
    using PopupClick::OpenPopup;

    void Start() override;
    void ClosePopup() override;

    std::vector<Ref<BtnPlaceChangeTurretPresenter>> btns;
    /// The pause flag to put back; none until the popup has paused the battle.
    std::optional<bool> isAfterPause;
};

}  // namespace redoubt
