#pragma once

#include <optional>

#include "menu/upgrades/upgrade_item.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

class TreeBoard;
class View;

/// One page of the upgrade tree, built when it is first shown. Each object has a row, with its stats after it. The
/// page that the two support turrets share has a column for each instead, and a picture of the selected one.
class TabDetailUpgradePresenter : public TabSelectPresenter {
public:
    TabDetailUpgradePresenter(ObjectType objectType, bool isCombineTimeAndRadar)
        : objectType(objectType), isCombineTimeAndRadar(isCombineTimeAndRadar) {}

    View Build();
    using TabSelectPresenter::SetData;
    void SetData(Vec2 posButton) override;

private:
    void CreateRows();
    void CreateColumns();
    void CreatePictures();
    /// `from` is the cell of the node that leads to it, if one does.
    void CreateItem(const UpgradeItem& item, Vec2i cell, std::optional<Vec2i> from, float raiseLine = 0);

    /// How far above the middles of their nodes the lines from row to row run.
    static constexpr float increasePosY = 70;

    ObjectType objectType;
    bool isCombineTimeAndRadar;
    Ref<TreeBoard> parentGroup;
    Ref<Node> parentPic;
};

}  // namespace redoubt
