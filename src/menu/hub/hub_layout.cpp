/*
 * Lays out the menu hub as a top bar, a stack of five pages and a bar of five tab buttons. `Build`
 * joins the three parts, and the hub's references are filled as the nodes are made; `Start` and
 * the functions it calls then subscribe to them. Pages and tab buttons belong together by
 * position, so both keep the order of `TabMenuType`.
 */
#include "menu/events/reddot_black_friday_presenter.h"
#include "menu/hub/menu_views.h"
#include "menu/hub/popup_mission_list.h"
#include "menu/modes/tab_infinite_mode_presenter.h"
#include "menu/modes/tab_random_mode_presenter.h"
#include "menu/shop/tab_shop_menu_presenter.h"
#include "menu/stages/info_stage_presenter.h"
#include "menu/stages/stage_grid.h"
#include "menu/stages/tab_stage_select_presenter.h"
#include "menu/upgrades/tab_upgrade_and_skill_presenter.h"
#include "player/badges/claim_badges.h"
#include "player/badges/upgrade_badges.h"
#include "player/controllers/notification_controller.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

View ShortcutButton(const View& picture, Tone tone = Tone::slate) {
    return TonedButton(tone, picture).Padding({0, 0, 0, 12}).MinSize(0, 0).Size(108, 96);
}

// The button starts hidden, and `BindEventButtons` shows it while its event can be opened. The dot
// needs its `eventIndex` before its `Start` runs, because that is where it chooses what to follow;
// left at none, it would follow nothing.
View EventButton(EventIndex event, const std::string& picture) {
    return WithRedDot<ReddotBlackFridayPresenter>(ShortcutButton(Pulsing(Icon(picture, 76)), Tone::violet).Hidden(),
                                                  [event](auto& dot) { dot.eventIndex = event; });
}

}  // namespace

// The order of the layers matters: the parent for lifted items follows the tutorial's own, so that
// what is lifted shows above the mask, and the finger's parent comes last, above both.
View PopupMissionList::Build() {
    // Only the pages grow, so they take the height that the two bars leave.
    const View screen = Column(Gap::None, BuildTopBar(), BuildPages().Grow(), BuildTabBar());
    // The tutorial lies below the dialogs, so that a notice or its own question can still be answered.
    return View().Add(Backdrop(), WithinSafeArea(Tabs(screen).BIND(tabPresenter)), View().BIND(parentUITutorial),
                      View().BIND(parentUIOnTutorial), View().BIND(parentFinger));
}

View PopupMissionList::BuildTopBar() {
    const View dailyReward = WithRedDot<ReddotDailyRewardPersenter>(ShortcutButton(Icon("calendar", 68)),
                                                                    [](auto& dot) { dot.IsMain = true; });
    const View missions = WithRedDot<ReddotMissionPresenter>(ShortcutButton(Icon("missions", 68)),
                                                             [](auto& dot) { dot.IsClaimAll = true; });
    const View plus = RoundButton("plus", Tone::green).BIND(btnPlusCoin);
    // Its place stays when it gives way to the tutorial's skip button.
    const View wordmark = View().Size(380, 76).Add(Picture("ui/picture/wordmark").Fill().BIND(imgWordmark));
    // The spacer takes the free width, which keeps the shortcuts at the left and the counters at
    // the right whether or not the event buttons are showing.
    return TopBar(
        Row(Gap::Medium, wordmark, dailyReward.BIND(btnDailyReward), missions.BIND(btnMission),
            ShortcutButton(Icon("tips", 68)).BIND(btnGameTip),
            EventButton(EventIndex::black_friday_offer, "ui/icon/gift").BIND(btnEventBlackFridayOffer),
            EventButton(EventIndex::black_friday_reward, "ui/picture/chest_open").BIND(btnEventBlackFridayEndless),
            Spacer(), Counter("star", Value({}, TextStyle::Heading).BIND(txtStar)),
            Counter("gold", Value({}, TextStyle::Heading).BIND(txtCurrency)).Add(plus),
            IconButton("gear").BIND(btnSetting)));
}

View PopupMissionList::BuildPages() {
    // The stage list and the info panel are made by the tab itself, so they can only be fetched
    // from its children once it is built. The tutorial finds its targets through them.
    const View stages = Make<TabStageSelectPresenter>().Then([this](Node& tab) {
        stagePresenter = tab.GetInChildren<ScrollViewStagePresenter>();
        infoPresenter = tab.GetInChildren<InfoStagePresenter>();
    });
    // `SelectTab` turns a tab into its number, so a page's place here must equal its value in
    // `TabMenuType`: upgrade is 3 and must stay the fourth page.
    return Stack(TabPage(stages), TabPage(Make<TabInfiniteModePresenter>()), TabPage(Make<TabRandomModePresenter>()),
                 TabPage(Make<TabUpgradeAndSkillPresenter>().BIND(tabUpgradeAndSkillPresenter)),
                 TabPage(Make<TabShopMenuPresenter>().BIND(tabShopMenuPresenter)))
        .Padding({Gap::Large, 0, Gap::Large, 0});
}

View PopupMissionList::BuildTabBar() {
    // The padlock is only a picture of the condition. It takes no touches, so a tap on a locked
    // tab still reaches the button beneath.
    const View infinite = TabButton("menu_tab_infinite", "tab_infinite", BtnLockType::infinite)
                              .Add(TabLock(NotificationController::IsInfinitePassCondition));
    const View random = TabButton("menu_tab_random", "tab_random", BtnLockType::random)
                            .Add(TabLock(NotificationController::IsRandomPassCondition));
    const View upgrade =
        WithRedDot<ReddotUpgradeAndSkillPresenter>(TabButton("menu_tab_upgrade", "tab_upgrade", BtnLockType::upgrade));
    // The upgrade button sits in a parent of its own because the tutorial lifts it out. The parent
    // stays in the row and keeps the space, so the other tabs do not shift.
    return BottomBar(Row(Gap::Medium, TabButton("menu_tab_stages", "tab_stage").Name("btnStages").Grow(),
                         infinite.Name("btnInfiniteMode").Grow(), random.Name("btnRandomMode").Grow(),
                         View().Add(upgrade.BIND(btnUpgrade)).Name("parentGroupButton").Grow(),
                         TabButton("menu_tab_shop", "tab_shop").Name("btnShop").Grow())
                         .AlignItems(Align::Stretch));
}

}  // namespace redoubt
