/*
 * Fills a page of the upgrade tree with nodes and the lines between them. SetData does the
 * building: rows of objects and their stats, or columns of turrets with pictures beside them. The
 * board is reset to the size of the grid before nodes are added, and afterwards the nodes, lines
 * and pictures follow the selection and the items by themselves.
 */
#include "menu/upgrades/tab_detail_upgrade_presenter.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/turret_config.h"
#include "menu/upgrades/item_upgrade_presenter.h"
#include "menu/upgrades/support_pictures.h"
#include "menu/upgrades/tab_upgrade_presenter.h"
#include "menu/upgrades/tree_board.h"
#include "player/controllers/condition_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

std::vector<ObjectIndex> ObjectsOf(ObjectType type) {
    return IsTower(type) ? ConfigManager::GetConfig<TurretConfig>().GetAllObjectIndex(type)
                         : ConfigManager::GetConfig<AbilityConfig>().GetAllObjectIndex(type);
}

// The entries at level 0 decide which stats there are and their order from left to right. An
// object without a row in the table has none and stands alone.
std::vector<UpgradeType> StatsOf(ObjectIndex object) {
    std::vector<UpgradeType> stats;
    if (const auto* row = ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(object)) {
        for (const auto& entry : row->GetListUpgrade(0)) stats.push_back(entry.type);
    }
    return stats;
}

/// A line follows whether the node it leads to is open; but one that leads to a turret which needs no other to be
/// bought first keeps the connector's own look.
std::optional<Stream<bool>> LineTo(const UpgradeItem& item) {
    const int slot = UpgradeController::GetIndexUpgradeToCondition(item.index, item.stat);
    if (!item.IsStat() && !ConditionController::IsUseUnlockTower(item.index, slot)) return std::nullopt;
    // The handler keeps its own copy of the item, since the stream is used after this call has
    // returned.
    return item.Changes().Select([item] { return item.IsOpen(); });
}

std::optional<Vec2i> Above(Vec2i cell) {
    return cell.y > 0 ? std::optional(Vec2i{cell.x, cell.y - 1}) : std::nullopt;
}

}  // namespace

// parentPic is bound only on the shared page, so CreatePictures may run only there.
View TabDetailUpgradePresenter::Build() {
    const View tree = View().Add(Make<TreeBoard>().BIND(parentGroup));
    if (!isCombineTimeAndRadar) return tree;
    const View watermark = Icon("support", 320).Tint(Color::White().WithAlpha(0.12f));
    const View rightHalf = Stack(watermark, View().BIND(parentPic)).Padding({0, Gap::Medium, 14, Gap::Tiny});
    return tree.Add(Row(Gap::None, Spacer(), rightHalf.Grow()).AlignItems(Align::Stretch));
}

void TabDetailUpgradePresenter::SetData(Vec2 posButton) {
    // A page that is already selected is left as it is, so its board is not reset and filled
    // again.
    if (isSelect) return;
    if (isCombineTimeAndRadar) {
        CreateColumns();
        CreatePictures();
    } else {
        CreateRows();
    }
    TabSelectPresenter::SetData(posButton);
}

void TabDetailUpgradePresenter::CreateRows() {
    const std::vector<ObjectIndex> objects = ObjectsOf(objectType);
    constexpr int roomForPicture = 3;
    // The board is as wide as the longest row, plus three columns if a picture goes beside it: 5
    // items then make 8 columns.
    const int columns = UpgradeController::GetMaxItem(objects) + (IsHaveDesSpec(objectType) ? roomForPicture : 0);
    parentGroup->Reset({.columns = columns, .rows = static_cast<int>(objects.size())});
    for (int row = 0; const ObjectIndex object : objects) {
        Vec2i cell{0, row++};
        // Towers are linked from row to row, and the first has nothing above it. Other objects
        // each begin a row of their own without a line.
        CreateItem({objectType, object}, cell, IsTower(objectType) ? Above(cell) : std::nullopt, increasePosY);
        for (const UpgradeType stat : StatsOf(object)) {
            // Moves one cell to the right and keeps the old cell as the start of the line. In row
            // 2 the first stat goes to (1, 2) with a line from (0, 2), and the next to (2, 2) with
            // a line from (1, 2).
            const Vec2i before = std::exchange(cell, Vec2i{cell.x + 1, cell.y});
            CreateItem({objectType, object, stat}, cell, before);
        }
    }
}

void TabDetailUpgradePresenter::CreateColumns() {
    // The two turrets take the first two of the four columns, which leaves the right half to the
    // pictures.
    parentGroup->Reset({.columns = 4, .rows = 3});
    for (int column = 0; const ObjectType type : GetCombineObjectType()) {
        for (int row = 0; const ObjectIndex turret : ObjectsOf(type)) {
            const Vec2i cell{column, row++};
            CreateItem({type, turret}, cell, Above(cell));
        }
        ++column;
    }
}

void TabDetailUpgradePresenter::CreatePictures() {
    for (const ObjectType type : GetCombineObjectType()) {
        Node& picture = SupportPicture(type).Name("pic_" + EnumName(type)).AddTo(*parentPic);
        // The picture itself holds the subscription that captures it by reference. It is shown
        // only while the selection has its type.
        picture.Subscribe(*TabUpgradePresenter::notifyChangeItem,
                          [&picture, type] { picture.SetActive(TabUpgradePresenter::selection->type == type); });
    }
}

void TabDetailUpgradePresenter::CreateItem(const UpgradeItem& item, Vec2i cell, std::optional<Vec2i> from,
                                           float raiseLine) {
    AddItem<ItemUpgradePresenter>(parentGroup->AddPlace(cell), item);
    if (from) parentGroup->AddLine(*from, cell, LineTo(item), raiseLine);
}

}  // namespace redoubt
