#pragma once

#include "battle/tile_popups/popup_click.h"

namespace redoubt {

class LocalizedText;
class Text;
class TowerObject;

/// Opens on a turret: shows its range, and upgrades or sells it. In the random mode it shows its damage cards instead.
class PopupPlaceUpgrade : public PopupClick {
public:
    View Build();
    void OpenPopup(Vec2 posClick, Vec2i posArray, TowerObject& turret);
    /// The screen point of the upgrade button, once the popup is open.
    Task<Vec2> GetPosBtnUpgrade();

private:
    using PopupClick::OpenPopup;

    void Start() override;
    void Update() override;
    View RandomModeInfo();
    void ShowRandomModeInfo();
    void ShowPrices();
    void ShowInPlaceOfCost(std::string key);
    void Upgrade();
    void Sell();

    Ref<Button> btnUpgrade;
    Ref<Button> btnSell;
    Ref<Node> objCostUpgrade;
    Ref<Text> txtCostUpgrade;
    Ref<LocalizedText> txtCostLocalize;
    Ref<Text> txtCostSell;
    Ref<RectTransform> layoutRange;
    Ref<Node> layoutInfoRandomMode;
    Ref<LocalizedText> txtName;
    Ref<LocalizedText> txtAmountCard;
    Ref<LocalizedText> txtIncreaseDmg;
    Ref<TowerObject> turretObject;
    bool isCanUpgrade = false;
};

}  // namespace redoubt
