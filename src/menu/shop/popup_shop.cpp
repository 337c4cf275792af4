/*
 * Opens the shop at a given category and keeps the gold counter in its top bar current. `ShowShop`
 * opens the popup and leaves `SetTabSelect` to finish a frame later, when it selects the tab and
 * scrolls the bar to it.
 */
#include "menu/shop/popup_shop.h"

#include "framework/scroll/auto_scroll_view.h"
#include "framework/utils/searching.h"
#include "menu/shop/tab_shop_presenter.h"
#include "player/controllers/currency_controller.h"
#include "widgets/kit.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {

namespace {

// The order here is the tab index. The buttons, the pages and the lookup in `SetTabSelect` all use
// this array, so a button and its page stay in step.
constexpr std::array tabs{CategoryType::item, CategoryType::ads, CategoryType::package, CategoryType::gold};

}  // namespace

void PopupShop::ShowShop(CategoryType category) {
    PopupManager::OpenPopup<PopupShop>().SetTabSelect(category).Forget();
}

View PopupShop::Build() {
    const auto button = [](CategoryType category) { return ShopTabButton(category).MinSize(300, 100); };
    const View bar = ScrollAcross(Row(Gap::Small, Each(tabs, button)).Padding(Gap::Small, Gap::Tiny))
                         .With<AutoScrollViewHor>()
                         .BIND(scrollRect)
                         .BIND(autoScrollView);
    const View top = Row(Gap::None, bar, Spacer(), Counter("gold", Value({}, TextStyle::Heading).BIND(txtCurrency)));
    const View pages = Well(Stack(Each(tabs, ShopTabPage))).Padding(Gap::Small).Grow();
    return Dialog("uitext_shop_title", Tabs(Column(Gap::None, top, pages)).BIND(tabPresenter),
                  {.width = 1700, .height = 1000});
}

void PopupShop::Start() {
    // Sideways scrolling of the bar stays off until `AfterRunAnim` turns it on.
    scrollRect->horizontal = false;
    PausingPopup::Start();
    Subscribe(CurrencyController::GetCurrencyGoldRx(),
              [this](std::int64_t gold) { txtCurrency->SetText(std::to_string(gold)); });
    autoScrollView->SetDataAuto();
}

void PopupShop::AfterRunAnim() {
    scrollRect->horizontal = true;
}

Task<> PopupShop::SetTabSelect(CategoryType category) {
    co_await NextFrame();
    const bool hasTab = category == CategoryType::gold || category == CategoryType::ads;
    // Gold gives index 3 and ads index 1; other categories open the first tab.
    const int index = hasTab ? StaticUtils::IndexOf(tabs, category) : 0;
    tabPresenter->SetIndexTab(index);
    // Uses the same index as the selection, so that the chosen button is brought into view.
    autoScrollView->Scroll(index, 0.1f, 0).Forget();
}

}  // namespace redoubt
