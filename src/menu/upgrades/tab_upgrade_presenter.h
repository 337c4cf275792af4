#pragma once

#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"
#include "menu/upgrades/upgrade_item.h"

namespace redoubt {

class MultiTabUpdatePresenter;
class View;

/// The upgrade tree: a column of five tabs, their pages, and the details of what is selected.
class TabUpgradePresenter : public Component {
public:
    /// While only a tab is chosen it has no object, and on the support turrets' tab no type either.
    static inline Global<UpgradeItem> selection;
    static inline Global<bool> isSelectCombineTimeAndRadar;
    /// Flips with each change of the selection.
    static inline Global<Observable<bool>> notifyChangeItem;

    static void Select(const UpgradeItem& item);

    View Build();

private:
    void Start() override;

    Ref<MultiTabUpdatePresenter> tabPresenter;
};

}  // namespace redoubt
