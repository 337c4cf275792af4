#pragma once

#include "battle/tile_popups/popup_click.h"
#include "config/enums/objects.h"

namespace redoubt {

class Text;
struct StageConfigItem;
struct TurretConfigItem;

/// Builds a turret of one type, if the stage allows it, the player has unlocked it and the currency suffices.
class BtnPlaceTurretPresenter : public Component {
public:
    explicit BtnPlaceTurretPresenter(ObjectType objType) : objType(objType) {}
    View Build();
    void SetData(Vec2 point, const StageConfigItem& stageCfg, Vec2i cell);
    /// `onClick` runs when a press is accepted, before the turret is placed.
    void SetOnClick(std::function<void()> onClick);

    const ObjectType objType;

private:
    static constexpr int BEGIN_LEVEL = 1;

    std::int64_t Cost() const;
    bool IsCanBuild() const;
    void ShowShortage();

    Ref<Button> btnSelect;
    Ref<Node> objLock;
    Ref<Node> objNonLock;
    Ref<Node> objCurrency;
    Ref<Node> objNotEnoughCurrency;
    Ref<Text> txtCurrency;
    Subscription click;
    Vec2 pos;
    Vec2i posArray;
    bool isUnlock = false;
    const TurretConfigItem* objCfg = nullptr;
};

/// Opens on buildable ground, with a button for each type of turret.
class PopupPlaceTurret : public PopupClick {
public:
    View Build();
    void OpenPopup(Vec2 posClick, Vec2i posArray, bool isPlusCoord) override;
    /// The screen point of that type's button once the popup is open; zero without one.
    Task<Vec2> GetPosBtn(ObjectType type);

private:
    void Start() override;

    std::vector<Ref<BtnPlaceTurretPresenter>> btns;
};

}  // namespace redoubt
