/*
 * Builds a column of tabs with one page each, and turns a change of the chosen tab into a change
 * of the shared selection. Build fills the entries of a tab presenter that it adds to its own
 * node, and Start then listens to that presenter's index, so Build has to come first. The
 * selection lives in globals that other panels can read without knowing this component.
 */
#include "menu/upgrades/tab_upgrade_presenter.h"

#include <array>

#include "menu/hub/menu_views.h"
#include "menu/upgrades/tab_detail_upgrade_presenter.h"
#include "menu/upgrades/tab_info_upgrade_presenter.h"
#include "menu/upgrades/tab_upgrade_and_skill_presenter.h"
#include "menu/upgrades/tree_node.h"
#include "player/badges/upgrade_badges.h"

namespace redoubt {
namespace {

/// The support turrets' tab has no single type.
constexpr ObjectType combined = ObjectType::undefined;
// Gives the tabs from top to bottom and also translates the presenter's index back to a type:
// index 3 is the support turrets' tab.
constexpr std::array tabTypes{ObjectType::machine_gun_tower, ObjectType::cannon_tower, ObjectType::sniper_tower,
                              combined, ObjectType::support_ability};
constexpr float tabWidth = 128, tabHeight = 116;

View TabOf(ObjectType type, MultiTabUpdateItemCfg& tab) {
    const View icon = Icon({}, 66).BIND(tab.img).Then(
        [type](Node& node) { node.Require<Image>().SetSprite(TabInfoUpgradePresenter::IconOf(type)); });
    const View button = Pressable(Stack(icon, View().Pin(Anchor::Right).BIND(tab.pointLine))).BIND(tab.btnSelect);
    const auto followTab = [type](ReddotUpgradePresenter& dot) {
        dot.type = type;
        dot.isCombineTimeAndRadar = type == combined;
    };
    return WithRedDot<ReddotUpgradePresenter>(button.Padding({0, 0, 0, 8}), followTab)
        .Size(tabWidth, tabHeight)
        .Name("tab_" + (type == combined ? "support_turret" : EnumName(type)));
}

}  // namespace

void TabUpgradePresenter::Select(const UpgradeItem& item) {
    *selection = item;
    // The item is stored before the flip, so whoever is notified finds it in place. Flipping
    // changes the value even when the same item is selected twice.
    notifyChangeItem->Set(!notifyChangeItem->Get());
}

View TabUpgradePresenter::Build() {
    tabPresenter = GetNode().Add<MultiTabUpdatePresenter>();
    // The loop binds views to fields inside these items, so the vector gets its full size first;
    // growing it later could move them.
    tabPresenter->lItems.resize(tabTypes.size());
    Views sockets, buttons, pages;
    for (std::size_t index = 0; const ObjectType type : tabTypes) {
        MultiTabUpdateItemCfg& tab = tabPresenter->lItems[index++];
        sockets.push_back(View().Background("ui/menu/socket").Size(tabWidth, tabHeight));
        buttons.push_back(TabOf(type, tab));
        pages.push_back(Make<TabDetailUpgradePresenter>(type, type == combined).BIND(tab.tabSelect).Hidden());
    }
    const View mark =
        View().Background(TonedSprite("button", Tone::amber)).Pin(Anchor::Center).Size(tabWidth, tabHeight);
    // From back to front: sockets, the mark of the chosen tab, buttons. Both columns have equal
    // entries and spacing, which keeps each button over its socket.
    const View tabs = Stack(Column(Gap::None, sockets).Pack(Justify::SpaceBetween), mark.BIND(tabPresenter->objSelect),
                            Column(Gap::None, buttons).Pack(Justify::SpaceBetween));
    return UpgradePage(Row(Gap::Medium, tabs, Blueprint(View().Add(pages)).Grow()).AlignItems(Align::Stretch),
                       Make<TabInfoUpgradePresenter>());
}

void TabUpgradePresenter::Start() {
    Subscribe(tabPresenter->indexRx, [](int index) {
        // An undefined type means either the support turrets' tab or an index out of range, such
        // as -1 or 5; the flag tells them apart. It is set before Select notifies anyone.
        const bool isKnown = index >= 0 && index < std::ssize(tabTypes);
        *isSelectCombineTimeAndRadar = isKnown && tabTypes[index] == combined;
        Select({.type = isKnown ? tabTypes[index] : ObjectType::undefined});
    });
}

}  // namespace redoubt
