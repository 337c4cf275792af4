/*
 * Keeps one node of the upgrade tree in step with the shared selection and with its own item.
 * Build adds a red dot only to items that are for sale, and Awake likewise subscribes only those
 * to redraws through UpdateData.
 */
#include "menu/upgrades/item_upgrade_presenter.h"

#include "menu/hub/menu_views.h"
#include "menu/upgrades/level_stars.h"
#include "menu/upgrades/tab_upgrade_presenter.h"
#include "player/badges/upgrade_badges.h"

namespace redoubt {

View ItemUpgradePresenter::Build() {
    const std::string name = EnumName(item.index) + (item.IsStat() ? "." + EnumName(item.stat) : "");
    const View node = BuildUpgradeNode(item.IsStat()).Name(name);
    if (!item.IsForSale()) return node;
    return WithRedDot<ReddotUpgradePresenter>(node,
                                              [this](auto& dot) { dot.SetData(item.type, item.index, item.stat); });
}

void ItemUpgradePresenter::Awake() {
    img->SetSprite(item.Picture());

    Subscribe(btnSelect->onClick, [this] { TabUpgradePresenter::Select(item); });
    // UpdateData reads isSelect to decide the glow, so this subscription stands ahead of the one
    // that redraws the node.
    Subscribe(*TabUpgradePresenter::notifyChangeItem, [this] {
        const UpgradeItem& selection = *TabUpgradePresenter::selection;
        isSelect = selection.index == item.index && selection.stat == item.stat;
        objSelect->SetActive(isSelect);
    });
    if (item.IsForSale())
        Subscribe(AnyOf(*TabUpgradePresenter::notifyChangeItem, item.Changes()), [this] { UpdateData(); });
}

void ItemUpgradePresenter::UpdateData() {
    // An object that costs nothing counts as bought and finished, so it shows the finished text
    // and no price. A stat with a cost of 0 is not treated so.
    const bool isFree = !item.IsStat() && item.Cost() == 0;
    const bool isFinished = isFree || item.IsDone();
    const bool isBought = isFinished || item.Level() > 0;
    Show({.level = item.Level(),
          .lvMax = item.MaxLevel(),
          .isOpen = item.IsOpen(),
          .isOwned = isBought,
          .glows = item.IsOpen() && !isBought && !isSelect,
          .finishedKey = isFinished ? item.FinishedKey() : nullptr,
          .cost = isFinished ? std::nullopt : std::optional(item.Cost())});
}

}  // namespace redoubt
