/*
 * Lists the daily missions in a two-column grid, with one button that claims them all. Start
 * creates an item for each config row and ties the button's colour to the mission notifications.
 * Scrolling is locked in Start and released in AfterRunAnim.
 */
#include "menu/missions/popup_mission.h"

#include "config/config_manager.h"
#include "config/tables/mission_configs.h"
#include "engine/ui/canvas.h"
#include "framework/toast/toast_manager.h"
#include "menu/missions/item_daily_mission_presenter.h"
#include "player/controllers/mission_controller.h"
#include "player/models/mission_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// The button is greyed but never disabled here, so a click with nothing to claim does arrive, and
// is answered with a toast.
void ReceiveAll() {
    if (MissionController::IsCanClaimAllDailyMission(false)) {
        MissionController::ClaimAll(MissionCategoryType::daily_mission);
    } else {
        ToastManager::DisplayToast("uitext_common_receive_all_notice");
    }
}

}  // namespace

View PopupMission::Build() {
    const View footer = Row(
        Gap::Medium, Icon("clock"), Label("menu_mission_hint", TextStyle::Note).AlignText(Align::Start).Grow(),
        PrimaryButton("menu_mission_receive_all").With<CanvasGroup>().BIND(btnReceiveAll).BIND(grayscaleReceiveAll));
    return Dialog(
        "menu_mission_title",
        Column(Gap::Medium, Well(ScrollDown(Grid(2, Gap::Small).BIND(parent)).BIND(scrollRect)).Grow(), footer),
        {.width = 1780, .height = 960});
}

void PopupMission::Start() {
    // Locked before the base Start, so that the unlocking in AfterRunAnim can't be overwritten.
    scrollRect->vertical = false;
    BasePopup::Start();
    for (const auto* row : ConfigManager::GetConfig<MissionConfig>().GetConfigs(MissionCategoryType::daily_mission)) {
        AddItem<ItemDailyMissionPresenter>(*parent).Setup(*row);
    }
    // Asks the same question, with the same argument, as ReceiveAll does, so the button's look and
    // its effect agree.
    Subscribe(GetPlayerModel<MissionModel>().notifyDailyMission,
              [this] { grayscaleReceiveAll->grayscale = MissionController::IsCanClaimAllDailyMission(false) ? 0 : 1; });
    Subscribe(btnReceiveAll->onClick, [] { ReceiveAll(); });
}

void PopupMission::AfterRunAnim() {
    scrollRect->vertical = true;
}

}  // namespace redoubt
