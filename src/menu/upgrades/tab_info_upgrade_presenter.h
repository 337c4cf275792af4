#pragma once

#include "menu/upgrades/details_panel.h"
#include "menu/upgrades/upgrade_item.h"

namespace redoubt {

class LevelStars;

/// Describes the tab or the node that is selected in the upgrade tree, and sells the node for gold.
class TabInfoUpgradePresenter : public DetailsPanel {
public:
    /// The emblem of a tab; no type stands for the support turrets'.
    static Sprite IconOf(ObjectType type);

    View Build();

private:
    void Start() override;
    void Refresh();
    void ShowTab(ObjectType type, bool isCombined);
    void SetData(const UpgradeItem& item);
    void UpgradeInfo(const UpgradeItem& item);
    void UpdateInfoBuy(const UpgradeItem& item);
    void Buy();

    Ref<LocalizedText> txtPrice, txtCondition, txtDesSpec, txtDesSpec2;
    Ref<LevelStars> stars;
};

}  // namespace redoubt
