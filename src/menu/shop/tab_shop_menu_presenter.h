#pragma once

#include "config/enums/shop.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

class LocalizedText;
class View;

/// The shop as a tab of the menu, with the way to the attendance package.
class TabShopMenuPresenter : public TabSelectPresenter {
public:
    View Build();
    /// A category that has no tab shows the packages.
    void MoveTab(CategoryType category);

private:
    View BuildAttendanceButton();
    void Start() override;

    Ref<MultiTabPresenter> multiTabPresenter;
    Ref<Button> btnOpenPackageAttendance;
    Ref<LocalizedText> txtOpenPackageAttendance;
};

}  // namespace redoubt
