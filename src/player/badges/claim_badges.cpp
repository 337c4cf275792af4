/*
 * Decides when the dots of daily missions and daily rewards are lit. Subscriptions to claim flags,
 * notifications and stage progress start an update, which asks MissionController what can be
 * claimed and then shows or hides the dot. Binding a row replaces its earlier subscriptions, and
 * the main reward badge renews its own when the day changes.
 */
#include "player/badges/claim_badges.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/stream.h"
#include "player/controllers/game_loop_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/mission_model.h"
#include "player/models/stage_model.h"

namespace redoubt {

namespace {

// Daily rewards are locked until a certain stage, so their badges follow stage progress besides
// the claim flags.
const Observable<int>& StagesReached() {
    return GetPlayerModel<StageModel>().lStage.CountRx();
}

}  // namespace

void ReddotMissionPresenter::Start() {
    // A row that was bound while it was hidden already shows the truth.
    if (disposables.IsEmpty()) Show(false);
    // The null mission is never read, because UpdateReddot returns on its IsClaimAll branch first.
    if (IsClaimAll)
        Subscribe(GetPlayerModel<MissionModel>().notifyDailyMission, [this] { UpdateReddot(nullptr).Forget(); });
}

void ReddotMissionPresenter::SetDataDailyMissionItem(const DailyMissionModelItem& mission) {
    // Without this a row that is bound again would still follow its previous mission. The callback
    // keeps the new mission's address, so the mission must outlive the binding.
    disposables.Clear();
    disposables.Subscribe(
        AnyOf(mission.isClaimed, mission.isClaimedAds, GetPlayerModel<MissionModel>().notifyDailyMission),
        [this, &mission] { UpdateReddot(&mission).Forget(); });
}

Task<> ReddotMissionPresenter::UpdateReddot(const DailyMissionModelItem* mission) {
    if (IsClaimAll) co_return Show(MissionController::IsCanClaimAllDailyMission(IsIncludeWatchAd));
    // Worked out before the wait, so the mission is not touched again once a frame has passed.
    const bool isLit = MissionController::IsCanClaimDailyMission(*mission) || mission->IsAdPartOpen();
    co_await NextFrame();
    Show(isLit);
}

void ReddotDailyRewardPersenter::Start() {
    Subscribe(GameLoopController::instance->notifyChangedDay, [this] { FollowToday(); });
}

void ReddotDailyRewardPersenter::FollowToday() {
    // The main badge's subscriptions refer to the reward item of one day, so they are dropped
    // before the new day's item is looked up.
    disposableMains.Clear();
    dayReceviedRx.Set(MissionController::GetDayReceviedDailyRewardToDay());
    if (!IsMain) return;

    const DailyRewardModelItem& today = MissionController::GetDailyReward(dayRecevied());
    // Changes that arrive while the daily data is being reset are ignored by the main badge.
    const auto isSettled = [] { return !GameLoopController::instance->isResetingDaily; };
    disposableMains.Subscribe(AnyOf(today.isClaimed, today.isClaimedAds, StagesReached()).Where(isSettled),
                              [this] { UpdateReddot(false).Forget(); });
}

void ReddotDailyRewardPersenter::SetDataDailyRewardItem(const DailyRewardModelItem& day, bool isAdPart) {
    disposables.Clear();
    // The part behind the ad opens when the free part is claimed, so both flags move either badge.
    disposables.Subscribe(AnyOf(day.isClaimed, day.isClaimedAds, StagesReached(), dayReceviedRx),
                          [this, isAdPart] { UpdateReddot(isAdPart).Forget(); });
}

Task<> ReddotDailyRewardPersenter::UpdateReddot(bool isAdPart) {
    const bool isUnlocked =
        ConfigManager::GetConfig<GeneralConfig>().IsUnlockDailyReward(StageController::GetStageMaxClear());
    // A main badge counts both parts, whatever isAdPart says; any other badge counts one. With
    // IsMain false and isAdPart true, hasFreePart is false and only the ad part can light the dot.
    const bool hasFreePart = (IsMain || !isAdPart) && MissionController::IsCanClaimDailyFreeReward(dayRecevied());
    const bool hasAdPart = (IsMain || isAdPart) && MissionController::IsCanClaimDailyAdsReward(dayRecevied());
    co_await NextFrame();
    Show(isUnlocked && (hasFreePart || hasAdPart));
}

}  // namespace redoubt
