/*
 * Layers two pages beneath a floating row of sub-tab buttons, and forwards lookups of skill card
 * nodes to the presenter bound while building. Build has to run before those lookups, which go
 * straight through that binding. UpgradePage supplies a page frame that leaves room for the
 * floating buttons.
 */
#include "menu/upgrades/tab_upgrade_and_skill_presenter.h"

#include "menu/hub/menu_views.h"
#include "menu/skill_cards/tab_skill_card_presenter.h"
#include "menu/upgrades/tab_upgrade_presenter.h"
#include "player/badges/upgrade_badges.h"
#include "player/controllers/notification_controller.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

constexpr float subTabHeight = 100, subTabWidth = 420;

View SubTab(const View& button) {
    return View().Add(button).Size(subTabWidth, subTabHeight);
}

}  // namespace

View UpgradePage(const View& tree, const View& details) {
    // The buttons are pinned over the pages and take no space in the layout, so the tree gives up
    // their 100 units plus a gap at its top. The details keep the full height.
    const View left = Stack(Panel(tree)).Padding({0, subTabHeight + Gap::Tiny, 0, 0});
    return Row(Gap::Medium, left.Grow(), details).AlignItems(Align::Stretch);
}

View TabUpgradeAndSkillPresenter::Build() {
    const View turrets = WithRedDot<ReddotUpgradePresenter>(TabButton("menu_tab_turrets", "upgrade"));
    const View cards =
        WithRedDot<ReddotSkillCardPresenter>(TabButton("menu_tab_skill_cards", "skill_card", BtnLockType::skill_card)
                                                 .Add(TabLock(NotificationController::IsSkillCardPassCondition)));
    const View buttons = Row(Gap::Medium, SubTab(turrets.Name("btnTurrets")), SubTab(cards.BIND(btnSkillCard)));
    return Tabs(View().Add(TabPage(Make<TabUpgradePresenter>()),
                           TabPage(Make<TabSkillCardPresenter>().BIND(tabSkillCardPresenter)),
                           buttons.Pin(Anchor::TopLeft, {0, -2})));
}

void TabUpgradeAndSkillPresenter::ShowSkillCards() {
    // Counts the pages from 0 in the order Build adds them, so a change of that order has to be
    // repeated here.
    constexpr int skillCardsTab = 1;
    GetNode().Require<MultiTabPresenter>().SetIndexTab(skillCardsTab);
}

Node* TabUpgradeAndSkillPresenter::GetSkillCardItem(SkillCardIndex card) const {
    return tabSkillCardPresenter->GetSkillCardItem(card);
}

Node& TabUpgradeAndSkillPresenter::GetUnlockButton() const {
    return tabSkillCardPresenter->GetUnlockButton();
}

}  // namespace redoubt
