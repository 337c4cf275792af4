#pragma once

#include "config/enums/shop.h"
#include "framework/view/view.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

class GridLayout;
class ScrollRect;
struct ShopConfigItem;

/// The kind of card that serves one way of paying, in one category or, with `none`, in all.
struct ItemShopObject {
    PurchaseType purchaseType;
    CategoryType categoryType;
    View itemShopTemplate;
};

/// One tab of the shop: a card for each row of a category, made when the tab is first shown.
class TabShopPresenter : public TabSelectPresenter {
public:
    explicit TabShopPresenter(CategoryType categoryType);
    View Build();

    void SetData() override;
    /// Makes the cards anew. A row that no kind of card serves is logged and left out.
    void SetDataFromParent();

    /// Null when there is none.
    const View* GetShopItem(const ShopConfigItem& row) const;
    static bool IsSelect(const ShopConfigItem& row, const ItemShopObject& entry);

private:
    void LateUpdate() override { FitCards(); }
    void FitCards();

    CategoryType categoryType;
    std::vector<ItemShopObject> itemShopTemplates;
    Ref<ScrollRect> shelf;
    Ref<GridLayout> parent;
};

/// The button and the page of a category, for a `Tabs`.
View ShopTabButton(CategoryType category);
View ShopTabPage(CategoryType category);

}  // namespace redoubt
