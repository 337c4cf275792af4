#pragma once

#include "menu/upgrades/tree_node.h"
#include "menu/upgrades/upgrade_item.h"

namespace redoubt {

/// A node of the upgrade tree. It keeps itself up to date, and a tap selects it.
class ItemUpgradePresenter : public TreeNode {
public:
    explicit ItemUpgradePresenter(const UpgradeItem& item) : item(item) {}

    View Build();

private:
    void Awake() override;
    void UpdateData();

    UpgradeItem item;
    bool isSelect = false;
};

}  // namespace redoubt
