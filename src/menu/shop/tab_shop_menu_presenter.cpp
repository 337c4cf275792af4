/*
 * Lays out the shop page of the menu: a side column of tab buttons with the attendance card and
 * refund text below, and a stack of pages beside it. Buttons and pages come from one list of
 * categories, which MoveTab also searches to turn a category into a tab index. Start fills in the
 * attendance label and makes its card open the popup.
 */
#include "menu/shop/tab_shop_menu_presenter.h"

#include "config/tables/shop_configs.h"
#include "framework/utils/searching.h"
#include "menu/shop/package_of.h"
#include "menu/shop/popup_attendance.h"
#include "menu/shop/shop_views.h"
#include "menu/shop/tab_shop_presenter.h"
#include "online/links/maker_labels.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {

namespace {

// The order here is the order of buttons, pages and tab indices alike: gold is index 1, ads index
// 4. Packages must stay first, since MoveTab falls back to index 0.
constexpr std::array tabs{CategoryType::package, CategoryType::gold, CategoryType::item, CategoryType::energy,
                          CategoryType::ads};

}  // namespace

View TabShopMenuPresenter::Build() {
    const auto button = [](CategoryType category) { return ShopTabButton(category).Pack(Justify::Start); };
    const View side =
        Column(Gap::Tiny, Each(tabs, button), BuildAttendanceButton().Grow(), Make<IAPRefundDesc>()).Width(350);
    const View pages = Panel(Stack(Each(tabs, ShopTabPage))).Padding({22, 22, 22, 24});
    return Stack(Tabs(Row(Gap::Medium, side, pages.Grow()).AlignItems(Align::Stretch)).BIND(multiTabPresenter));
}

View TabShopMenuPresenter::BuildAttendanceButton() {
    // The 0 is a placeholder until Start sets the count of days.
    const View name =
        Label("uitext_shop_attendance_package_name", TextStyle::Small, {0}).BIND(txtOpenPackageAttendance);
    const View picture = Pulsing(Picture("ui-sprite/gold/icon-currency-10"), 1.05f);
    const View calendar = Icon("calendar", 80).Rotated(10).Pin(Anchor::TopLeft, {4, -8});
    return Pressable(ProductCard(Tone::amber, name).Add(GrandShowcase(picture, Theme::gold).Add(calendar)))
        .BIND(btnOpenPackageAttendance);
}

void TabShopMenuPresenter::Start() {
    txtOpenPackageAttendance->SetParameters({PackageOf(PopupAttendance::indexShop).GetCountDaysRecevied()});
    Subscribe(btnOpenPackageAttendance->onClick, [] { PopupManager::OpenPopup<PopupAttendance>(); });
}

void TabShopMenuPresenter::MoveTab(CategoryType category) {
    // A category outside the list gives a negative index, which is raised to 0.
    multiTabPresenter->SetIndexTab(std::max(0, StaticUtils::IndexOf(tabs, category)));
}

}  // namespace redoubt
