/*
 * Shows the selected upgrade, or the tab itself when no item is selected, and carries out the
 * purchase. Each change of the selection runs Refresh, which first drops what belonged to the
 * previous item. An item for sale is then watched together with the player's gold, so the panel is
 * redrawn after a purchase without Buy having to do it.
 */
#include "menu/upgrades/tab_info_upgrade_presenter.h"

#include "engine/core/enum_names.h"
#include "menu/upgrades/level_stars.h"
#include "menu/upgrades/tab_upgrade_presenter.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

bool CanAfford(const UpgradeItem& item) {
    return UpgradeController::IsCanBuy(item.type, item.index, item.stat);
}

/// The empty key hides the label.
void ShowText(LocalizedText& label, const LocalizedParameter& text) {
    label.SetActive(!text.key.empty());
    label.SetKeyAndParameters(text.key, text.parameters);
}

}  // namespace

// The undefined type has no tower class to take an icon from, so it gets the general support
// picture.
Sprite TabInfoUpgradePresenter::IconOf(ObjectType type) {
    return type == ObjectType::undefined ? Sprite("ui/icon/support") : AssetManager::LoadTowerClassIcon(type);
}

View TabInfoUpgradePresenter::Build() {
    const View notes =
        Column(Gap::Small, Make<LevelStars>(56.f).BIND(stars), Label({}, TextStyle::Note).BIND(txtDesSpec),
               Label({}, TextStyle::Note).BIND(txtDesSpec2), ConditionLabel().BIND(txtCondition));
    return BuildPanel(notes, Label("menu_upgrade_price", TextStyle::Number, {"-"}).TextSize(44).BIND(txtPrice));
}

void TabInfoUpgradePresenter::Start() {
    Subscribe(*TabUpgradePresenter::notifyChangeItem, [this] { Refresh(); });
    Subscribe(btnBuy->onClick, [this] { Buy(); });
}

void TabInfoUpgradePresenter::Refresh() {
    // Without this, the previous item's handler would go on writing its texts over those of the
    // new one.
    disposables.Clear();
    // The foot stays hidden unless UpdateInfoBuy shows it again, so a tab or an item that is not
    // for sale has none.
    HideOffer();
    for (const auto& note : {txtDesSpec, txtDesSpec2, txtCondition}) note->SetActive(false);
    const UpgradeItem item = *TabUpgradePresenter::selection;
    // Only stats show their level in stars.
    stars->SetActive(item.IsStat());
    // No object in the selection means that the tab itself is chosen.
    if (item.index == ObjectIndex::none) return ShowTab(item.type, *TabUpgradePresenter::isSelectCombineTimeAndRadar);
    SetData(item);
}

void TabInfoUpgradePresenter::ShowTab(ObjectType type, bool isCombined) {
    imgItem->SetSprite(IconOf(type));
    txtName->SetKey(LocalizeHelper::GetNameObjectType(type, isCombined));
    ShowText(*txtDes, {LocalizeHelper::GetDesObjectType(type, isCombined), {}});
    ShowText(*txtDesSpec, {LocalizeHelper::GetKeySpecDesObjectType(type, isCombined), {}});
    ShowText(*txtDesSpec2, {LocalizeHelper::GetKeySpecDesObjectType2(type, isCombined), {}});
}

void TabInfoUpgradePresenter::SetData(const UpgradeItem& item) {
    imgItem->SetSprite(item.Picture());
    txtName->SetKey(item.NameKey());
    // Such an item is written once and not watched.
    if (!item.IsForSale()) return UpgradeInfo(item);
    txtPurchasedLocalize->SetKey(item.FinishedKey());
    // The handler copies the item because it outlives the local one in Refresh that `item` refers
    // to.
    disposables.Subscribe(AnyOf(item.Changes(), CurrencyController::GetCurrencyGoldRx()), [this, item] {
        UpgradeInfo(item);
        UpdateInfoBuy(item);
    });
}

void TabInfoUpgradePresenter::UpgradeInfo(const UpgradeItem& item) {
    ShowText(*txtDes, item.Description());
    stars->SetLevel(item.Level());
}

// Locked means neither open nor done, so an item that is done shows only that, even if it is not
// open.
void TabInfoUpgradePresenter::UpdateInfoBuy(const UpgradeItem& item) {
    ShowOffer({.canBuy = CanAfford(item),
               .isOpen = item.IsOpen(),
               .isDone = item.IsDone(),
               .isLocked = !item.IsOpen() && !item.IsDone()});
    // Only an object that is not open names its condition; the empty parameter hides the label for
    // the rest.
    ShowText(*txtCondition, item.IsStat() || item.IsOpen() ? LocalizedParameter{} : item.Condition());
    txtPrice->SetParameters({PriceText(item.Cost())});
    // Red marks a price the player cannot pay, but a finished item stays gold however little gold
    // there is.
    txtPrice->label().color = CanAfford(item) || item.IsDone() ? Theme::gold : Theme::bad;
    txtBuy->SetKey(item.Level() > 0 ? "menu_upgrade_btn" : "menu_unlock_btn");
}

void TabInfoUpgradePresenter::Buy() {
    const UpgradeItem item = *TabUpgradePresenter::selection;
    // Checked again at the tap, whatever state the button was last drawn in.
    if (item.IsDone() || !CanAfford(item)) return;
    try {
        UpgradeController::Upgrade(item.type, item.index, item.stat, 1);
    } catch (const std::exception& error) {
        // Returns before the celebration and the tutorial, which are for purchases that went
        // through without an error.
        return TellUnsavedPurchase(fmt::format("{} {}", EnumName(item.index), EnumName(item.stat)), error);
    }
    Celebrate();
    Tutorial().StartTutorialOtherBasic();
}

}  // namespace redoubt
