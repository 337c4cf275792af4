/*
 * Moves nodes to another layer and remembers where each came from, so that one call puts them all
 * back.
 */
#include "menu/hub/lifted_items.h"

#include <algorithm>
#include <utility>

#include "engine/ui/rect_transform.h"

namespace redoubt {

Vec2 LiftedItems::Lift(Node& item, Node& layer) {
    // The position returned below is only right once the layout is settled.
    RectOf(item).ForceLayout();
    itemMoveds.push_back({item.SiblingIndex(), item, item.Parent()});
    item.SetParent(layer);
    return RectOf(item).ScreenRect().Center();
}

void LiftedItems::Rollback() {
    for (const auto& [index, item, parent] : std::exchange(itemMoveds, {})) {
        if (!item || !parent) continue;
        item->SetParent(*parent);
        // The parent may have fewer children by now: an index of 4 becomes 2 if it holds three,
        // this item included.
        item->SetSiblingIndex(std::min(index, parent->ChildCount() - 1));
    }
}

}  // namespace redoubt
