/*
 * Fills one shop tab with cards made from the config rows of its category. SetData goes on to
 * SetDataFromParent unless the tab is already selected; for each row, GetShopItem picks the first
 * template that IsSelect accepts, and the copy added to the grid is given the row. FitCards then
 * sizes the cells so that a fixed number of rows fills the window, and runs again on each
 * LateUpdate to follow changes in size.
 */
#include "menu/shop/tab_shop_presenter.h"

#include "config/config_manager.h"
#include "config/tables/shop_configs.h"
#include "engine/core/log.h"
#include "menu/shop/item_shop_cash_presenters.h"
#include "menu/shop/item_shop_gold_presenter.h"
#include "menu/shop/item_shop_watch_ad_presenter.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {

namespace {

// How a category appears: the button uses the name and icon, the page uses the grid counts.
struct TabLook {
    const char* nameKey;
    const char* icon;
    /// How many cards fill the window.
    int columns, rows;
};

// Packages have no case of their own, so their look is also the one for any category not named
// here.
TabLook LookOf(CategoryType category) {
    switch (category) {
        case CategoryType::gold: return {"uitext_shop_tab_gold", "ui-sprite/gold/icon-currency-4", 3, 2};
        case CategoryType::item: return {"uitext_shop_tab_item", "bag", 5, 2};
        case CategoryType::ads: return {LocalizeHelper::TAB_AD_TEXT, "ad", 3, 2};
        case CategoryType::energy: return {"uitext_shop_tab_energy", "energy", 2, 1};
        default: return {"uitext_shop_tab_package", "gift", 3, 1};
    }
}

constexpr float cardGap = 14;

}  // namespace

// The search takes the first match, so the cash templates for packages and energy must stand
// before the general cash one. With `none` first, it would serve those rows as well.
TabShopPresenter::TabShopPresenter(CategoryType categoryType)
    : categoryType(categoryType),
      itemShopTemplates{{PurchaseType::cash, CategoryType::package, Make<ItemShopPackageCashPresenter>()},
                        {PurchaseType::cash, CategoryType::energy, Make<ItemShopPackageEnergyPresenter>()},
                        {PurchaseType::cash, CategoryType::none, Make<ItemShopCashPresenter>()},
                        {PurchaseType::gold, CategoryType::none, Make<ItemShopGoldPresenter>()},
                        {PurchaseType::ad, CategoryType::none, Make<ItemShopWatchAdPresenter>()}} {}

View TabShopPresenter::Build() {
    const GridStyle style{.columns = LookOf(categoryType).columns, .gap = {cardGap, cardGap}, .centerLastRow = true};
    return Stack(ScrollDown(Grid(style).BIND(parent)).BIND(shelf));
}

// A tab that is already selected keeps its cards. Call SetDataFromParent to remake them
// regardless.
void TabShopPresenter::SetData() {
    if (!isSelect) SetDataFromParent();
}

void TabShopPresenter::SetDataFromParent() {
    // Old cards go first, or a second call would add a duplicate of every row.
    parent->GetNode().DestroyChildren();
    for (const ShopConfigItem* row : ConfigManager::GetConfig<ShopConfig>().GetListShopItem(categoryType)) {
        if (const View* card = GetShopItem(*row)) {
            card->AddTo(parent->GetNode()).Require<ItemShopPresenter>().SetData(*row);
        } else {
            Log::Error("[shop] no card can sell {}", row->index);
        }
    }
    TabSelectPresenter::SetData();
    // FitCards reads the viewport's height, so the layout has to be settled before it is called.
    shelf->Viewport().ForceLayout();
    FitCards();
}

// The pointer leads into itemShopTemplates, so it is valid only while this presenter lives and
// that list is unchanged.
const View* TabShopPresenter::GetShopItem(const ShopConfigItem& row) const {
    const auto found = std::ranges::find_if(itemShopTemplates, [&](const auto& entry) { return IsSelect(row, entry); });
    return found != itemShopTemplates.end() ? &found->itemShopTemplate : nullptr;
}

bool TabShopPresenter::IsSelect(const ShopConfigItem& row, const ItemShopObject& entry) {
    return entry.purchaseType == row.purchase_item &&
           (entry.categoryType == CategoryType::none || entry.categoryType == row.category);
}

void TabShopPresenter::FitCards() {
    const auto rows = static_cast<float>(LookOf(categoryType).rows);
    // One gap is added because n rows have n - 1 gaps between them. A viewport of 601 with 2 rows
    // gives (601 + 14) / 2 - 14 = 293.5, floored to 293; two cards and their gap then take 600 and
    // fit.
    const float height = std::floor((shelf->Viewport().Height() + cardGap) / rows - cardGap);
    // This runs on each LateUpdate, so the style is opened for editing only when the height has
    // really changed.
    if (parent->Style().cellSize.y != height) parent->EditStyle().cellSize.y = height;
}

View ShopTabButton(CategoryType category) {
    const TabLook look = LookOf(category);
    return TabButton(look.nameKey, look.icon).Name("btnTab_" + EnumName(category));
}

View ShopTabPage(CategoryType category) {
    return TabPage(Make<TabShopPresenter>(category));
}

}  // namespace redoubt
