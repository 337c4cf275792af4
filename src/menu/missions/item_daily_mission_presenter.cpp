/*
 * Shows one daily mission as a row with its progress and two rewards, one free and one for
 * watching an ad. `Build` makes the views and must come before `Setup`, which fills them from a
 * config row and follows the mission's saved record. A change redraws the progress and the
 * buttons, and a press ends in `MissionController::Claim`, by way of an ad for the second reward.
 * `Setup` may be called again to show another mission.
 */
#include "menu/missions/item_daily_mission_presenter.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/tables/mission_configs.h"
#include "engine/core/stream.h"
#include "engine/ui/canvas.h"
#include "framework/toast/toast_manager.h"
#include "menu/hub/menu_views.h"
#include "menu/missions/claim_buttons.h"
#include "online/ads/watch_ads_manager.h"
#include "player/badges/claim_badges.h"
#include "player/controllers/mission_controller.h"
#include "player/models/mission_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

const char* PictureOf(MissionType mission) {
    switch (mission) {
        case MissionType::login_daily: return "ui/icon/calendar";
        case MissionType::stay_connected: return "ui/icon/clock";
        case MissionType::defeat_small_object: return "tile/settlement/obstacle_410";
        case MissionType::defeat_medium_object_and_large_object: return "tile/settlement/obstacle_412";
        case MissionType::defeat_house: return "tile/settlement/obstacle_415";
        case MissionType::defeat_enemy: return "ui/icon/enemy";
        case MissionType::clear_all_daily_missions: return "ui/icon/trophy";
        // A mission type without a picture of its own gets this one, so a new type still shows
        // something.
        default: return "ui/icon/tab_stage";
    }
}

// The mission for clearing all the others is left out, or it would wait for its own claim. Only
// the free part of each counts, so an unclaimed ad part does not hold it back. If there are no
// other missions, the answer is true.
bool AreAllOthersClaimed() {
    const auto rows = ConfigManager::GetConfig<MissionConfig>().GetConfigs(MissionCategoryType::daily_mission);
    return std::ranges::all_of(rows, [](const MissionConfigItem* row) {
        return row->mission == MissionType::clear_all_daily_missions ||
               GetPlayerModel<MissionModel>().GetDailyMission(row->mission).isClaimed.Get();
    });
}

void ClaimFree(const MissionConfigItem& row) {
    // `ShowClaims` grays the free button but does not disable it, so a press that comes too early
    // arrives here and is answered with a notice.
    if (MissionController::IsCanClaimDailyMission(row.mission)) {
        MissionController::Claim(row, false);
    } else {
        ToastManager::DisplayToast("uitext_common_in_progress_notice");
    }
}

void ClaimForAd(const MissionConfigItem& row) {
    // Once the ad part is claimed, another press must not make the player watch an ad for nothing.
    if (GetPlayerModel<MissionModel>().GetDailyMission(row.mission).isClaimedAds.Get()) return;
    // The callback keeps a reference to the row and uses it only after the ad, so the row must
    // live at least that long. Pass one that belongs to the loaded config, not a temporary copy.
    WatchAdsManager::instance->ShowRewarded(WatchAdsLocation::DailyMission,
                                            {{"crystal", static_cast<double>(row.reward_count)}},
                                            [&row](const std::string&) { MissionController::Claim(row, true); });
}

}  // namespace

View ItemDailyMissionPresenter::Build() {
    const View bar =
        ProgressBar(Theme::good, 42).BIND(sliderProgress).Add(Value({}, TextStyle::Small).BIND(txtProgress));
    const View task = Column(Gap::Tiny, Label("").TextSize(30).AlignText(Align::Start).BIND(txtNameMission).Height(56),
                             Row(Gap::Small, bar.Grow(), PriceTag("gold", Value().BIND(txtAmount), 46).Width(124)));
    // The two buttons and the check share one area of fixed size, and `ShowClaims` decides which
    // of them are seen. The free button is bound twice: as a button for its presses, and as a
    // canvas group for its grayscale.
    const View claim = View().Size(196, 96).Add(
        FreeClaimButton().With<CanvasGroup>().BIND(btnReceive).BIND(grayscaleBtnReceive),
        AdClaimButton().BIND(btnWatchAds), Icon("check", 84).Pin(Anchor::Center).BIND(objLock));
    return Card(Row(Gap::Medium, Well(Icon("", 92).BIND(imgMission)).Padding(10), task.Grow(),
                    WithRedDot<ReddotMissionPresenter>(claim).BIND(reddotMissionPresenter)))
        .Height(152);
}

void ItemDailyMissionPresenter::Setup(const MissionConfigItem& row) {
    GetNode().name = row.index;
    imgMission->SetSprite(Sprite(PictureOf(row.mission)));
    txtAmount->SetText(std::to_string(row.reward_count));
    txtNameMission->SetKey(LocalizeHelper::GetKeyMission(row.mission));

    MissionModel& missions = GetPlayerModel<MissionModel>();
    const DailyMissionModelItem& record = missions.GetDailyMission(row.mission);
    // Without this, a second call would leave the row listening to the earlier mission too, and
    // one press would try to claim both.
    disposables.Clear();
    // The first three sources belong to this mission's own record. The row for clearing all
    // depends on the claims of other missions, which do not touch its record, so it has to rely on
    // `notifyDailyMission`.
    disposables.Subscribe(AnyOf(record.progress, record.isClaimed, record.isClaimedAds, missions.notifyDailyMission),
                          [this, &row, &record] {
                              ShowProgress(row, record);
                              ShowClaims(record);
                          });
    reddotMissionPresenter->SetDataDailyMissionItem(record);
    disposables.Subscribe(btnReceive->onClick, [&row] { ClaimFree(row); });
    disposables.Subscribe(btnWatchAds->onClick, [&row] { ClaimForAd(row); });
}

void ItemDailyMissionPresenter::ShowProgress(const MissionConfigItem& row, const DailyMissionModelItem& record) {
    const bool countsOthers = row.mission == MissionType::clear_all_daily_missions;
    // For the row that counts the others, the yes or no becomes 1 or 0, and its saved progress is
    // not used.
    const int progress = countsOthers ? AreAllOthersClaimed() : record.progress.Get();
    // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. For the
    // row that counts the others the divisor is 1, so its bar is either empty or full.
    sliderProgress->SetValue(static_cast<float>(progress) / static_cast<float>(countsOthers ? 1 : row.GetRequire()));
    txtProgress->SetText(CompositeFormat("{0}/{1}", progress, row.GetRequire()));
}

void ItemDailyMissionPresenter::ShowClaims(const DailyMissionModelItem& record) {
    btnReceive->SetActive(!record.isClaimed.Get());
    btnWatchAds->SetActive(record.IsAdPartOpen());
    // The check stands for the whole mission, so it waits until both parts are claimed.
    objLock->SetActive(record.isClaimed.Get() && record.isClaimedAds.Get());
    // A value of 1 takes the colour out of the free button until its reward can be claimed.
    grayscaleBtnReceive->grayscale = MissionController::IsCanClaimDailyMission(record) ? 0 : 1;
}

}  // namespace redoubt
