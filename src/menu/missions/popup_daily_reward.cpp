/*
 * Fills a sideways list with one card for each row of the reward config, then scrolls it to today.
 * Start locks dragging and AfterRunAnim releases it.
 */
#include "menu/missions/popup_daily_reward.h"

#include "config/config_manager.h"
#include "config/tables/daily_reward_config.h"
#include "framework/scroll/auto_scroll_view.h"
#include "menu/missions/item_daily_reward_presenter.h"
#include "player/controllers/mission_controller.h"
#include "widgets/kit.h"

namespace redoubt {

View PopupDailyReward::Build() {
    const View days = ScrollAcross(Row(Gap::Medium).Padding(Gap::Medium).BIND(parentDailyReward))
                          .With<AutoScrollViewHor>()
                          .BIND(scrollRect)
                          .BIND(autoScrollViewHor);
    const View hint = Row(Gap::Medium, Icon("calendar"), Label("menu_daily_reward_hint")).Centered();
    return Dialog("menu_daily_reward_title", Column(Gap::Medium, Well(days).Padding(4).Grow(), hint),
                  {.width = 1812, .height = 940});
}

void PopupDailyReward::Start() {
    // This comes before the base Start: if that ever ran AfterRunAnim itself, a later false would
    // leave the list locked.
    scrollRect->horizontal = false;
    BasePopup::Start();
    const auto& rows = ConfigManager::GetConfig<DailyRewardConfig>().listConfigItems;
    for (const DailyRewardConfigItem& row : rows) {
        // The last row is told by its address, so the loop must go over references; a copy would
        // never match.
        AddItem<ItemDailyRewardPresenter>(*parentDailyReward).SetData(row, &row == &rows.back());
    }
    autoScrollViewHor->SetDataAuto();
    // Turns the day number into a zero-based index: day 3 scrolls to item 2.
    autoScrollViewHor->Scroll(MissionController::GetDayReceviedDailyRewardToDay() - 1, 0.1f, 0).Forget();
}

void PopupDailyReward::AfterRunAnim() {
    scrollRect->horizontal = true;
}

}  // namespace redoubt
