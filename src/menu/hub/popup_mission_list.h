#pragma once

#include "config/enums/shop.h"
#include "config/enums/skill_cards.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "menu/hub/lifted_items.h"

namespace redoubt {

class Button;
class InfoStagePresenter;
class MultiTabPresenter;
class ScrollViewStagePresenter;
class TabShopMenuPresenter;
class TabUpgradeAndSkillPresenter;
class Text;
class View;

/// In the order of their buttons.
enum class TabMenuType { select_stage, infinity_mode, random_mode, upgrade, shop };

/// The hub of the menu scene (no popup, despite its name): the five tabs, the top bar, and whatever greets the player
/// at the start of a run or after a battle. It opens on the tab that `menuIndexTab` names.
class PopupMissionList : public SceneSingleton<PopupMissionList> {
public:
    static inline Global<Observable<int>> stageSelect{1};
    /// The greeting that comes once in a run has not come yet. A reload does not bring it back.
    static inline Global<bool> isOpenGame{true};

    View Build();

    void MoveTabShop(CategoryType category);
    /// While this is on, stages that arrive with downloaded data start no tutorial. Harmless outside the menu.
    static void SetSkipFindTutorial(bool skip);

    /// What the tutorial points at, in screen pixels. Each lifts its target above the mask, in place of the last one.
    Vec2 GetPosBtnUpgrade();
    Vec2 GetPosBtnSkillCard();
    Vec2 GetPosBtnStart();
    Task<Vec2> GetPosSelectStage();
    Vec2 GetPosSkillCardItem(SkillCardIndex card);
    Vec2 GetPosUnlockButton();
    /// Puts back whatever is lifted.
    void RollbackUI();
    /// The tutorial's skip button takes the wordmark's place in the top bar while it shows.
    void ShowWordmark(bool show);
    /// Open the pages that those targets are on.
    void ShowUpgrades();
    void ShowSkillCards();

private:
    View BuildTopBar();
    View BuildPages();
    View BuildTabBar();

    void Start() override;
    void SelectTab(TabMenuType tab);
    void BindTopBar();
    void BindEventButtons();

    Vec2 LiftAlone(Node& target);
    void LiftSkipButton();

    Ref<Node> parentUITutorial, parentUIOnTutorial, parentFinger, imgWordmark;
    LiftedItems lifted;
    bool isSkipFindTutorial = false;

    Ref<MultiTabPresenter> tabPresenter;
    Ref<Button> btnDailyReward, btnMission, btnGameTip, btnSetting, btnPlusCoin, btnUpgrade;
    Ref<Button> btnEventBlackFridayOffer, btnEventBlackFridayEndless;
    Ref<Text> txtCurrency, txtStar;

    Ref<ScrollViewStagePresenter> stagePresenter;
    Ref<InfoStagePresenter> infoPresenter;
    Ref<TabUpgradeAndSkillPresenter> tabUpgradeAndSkillPresenter;
    Ref<TabShopMenuPresenter> tabShopMenuPresenter;
};

}  // namespace redoubt
