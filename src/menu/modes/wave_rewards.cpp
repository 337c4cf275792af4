/*
 * Builds a track of rewards for completed waves, lets the player claim the free ones and keeps the
 * next goal in view. The layout makes one stop for each mission row; the stops and the layout
 * follow the count of completed waves on their own. A claim gives the item and then marks the
 * mission, and that mark comes back through the stream in Follow to redraw the stop. IsReached is
 * the one test behind locks, claims and scrolling.
 */
#include "menu/modes/wave_rewards.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/tables/mission_configs.h"
#include "engine/core/stream.h"
#include "framework/scroll/auto_scroll_view.h"
#include "menu/hub/report_gain.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/reward_controller.h"
#include "player/controllers/stage_controller.h"
#include "widgets/kit.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {
namespace {

constexpr float slotSize = 88, stopWidth = 128, trackHeight = 48, nextScale = 1.2f;

// The name is a reference into the mission's row, so a Prize must not outlive that row.
struct Prize {
    const std::string& name;
    int count;
};

Prize PrizeOf(const MissionRandomModeConfigItem& mission, bool isFree) {
    return isFree ? Prize{mission.free_reward_item, mission.free_reward_item_count}
                  : Prize{mission.paid_reward_item, mission.paid_reward_item_count};
}

/// The three lines of the track, which every stop and the legend keep to.
View TrackColumn(const View& wave, const View& free, const View& paid) {
    return Column(10, wave.Height(trackHeight), free.Height(slotSize), paid.Height(slotSize)).Padding(0, Gap::Tiny);
}

}  // namespace

View ItemRewardRandomPresenter::BuildReward(Reward& reward) {
    const Prize prize = PrizeOf(*missionCfg, reward.isFree);
    // The lambda takes its own copy of the name and so does not depend on the local prize.
    const View icon = Picture().Then(
        [name = prize.name](Node& node) { node.Require<Image>().SetSprite(AssetManager::LoadItemIcon(name)); });
    const View veil = View().Background("ui/kit/veil", Theme::dimmer.WithAlpha(0.6f)).Fill({2, 2, 2, 5});
    // The paid reward gets a dull halo, as it cannot be claimed by a tap.
    const View halo = View().Background("ui/menu/halo", reward.isFree ? Theme::good : Theme::mutedText.WithAlpha(0.3f));
    return ItemSlot(icon, Value(std::to_string(prize.count), TextStyle::Small).TextSize(26), slotSize)
        .Add(Pulsing(halo.Fill(Insets::All(-20)), 1.06f).Untouchable().BIND(reward.objAni),
             Icon("lock", 34).Pin(Anchor::TopRight, {8, 6}).BIND(reward.objLock),
             // A claimed reward is never locked, so its check takes the lock's corner and leaves the amount in view.
             veil.Add(Icon("check", 44).Pin(Anchor::TopRight, {8, 6}).Name("imgCheck")).BIND(reward.objClaimed));
}

View ItemRewardRandomPresenter::Build() {
    // Insets of 19 above and below leave a bar of 48 - 38 = 10 in the track's height. It spans the
    // full width of the stop, and the strip sets its stops without gaps, so the bars join into one
    // line.
    const auto rail = [](const View& bar) { return bar.Fill({0, 19, 0, 19}); };
    const View number = Row(Gap::Tiny, Icon("lock", 26).BIND(objLockRequire),
                            Value(std::to_string(missionCfg->mission_count), TextStyle::Small).Name("txtRequire"));
    const View wave = Stack(rail(View().With<Image>(Theme::mutedText.WithAlpha(0.25f))),
                            rail(View().With<Image>(Theme::gold)).BIND(objReached),
                            Tag(number.Centered(), Tone::violet).MinSize(80, 44));
    const View freeSlot = Stack(Pressable(BuildReward(free)).Name("btnFree").BIND(free.button)).BIND(itemFree);
    // This slot is not pressable, so paid.button stays unset; only free.button may be used.
    const View paidSlot = Stack(BuildReward(paid).Background("ui/kit/card_amber").Name("btnPaid"));
    return TrackColumn(wave, freeSlot, paidSlot).Width(stopWidth);
}

void ItemRewardRandomPresenter::Start() {
    Follow(free);
    Follow(paid);
    Subscribe(StageController::GetWaveRandomComplete(), [this] {
        objLockRequire->SetActive(!IsReached());
        objReached->SetActive(IsReached());
    });
    Subscribe(free.button->Require<Button>().onClick, [this] { ClaimReward(true); });
}

bool ItemRewardRandomPresenter::IsReached() const {
    return MissionController::IsCanClaimRandomMission(*missionCfg);
}

void ItemRewardRandomPresenter::SetSize(float size) {
    // The scaled node is the stack around the free button; the wave and the paid reward keep their
    // size.
    itemFree->SetLocalScale(size);
}

void ItemRewardRandomPresenter::Follow(const Reward& reward) {
    const Observable<bool>& claimed = MissionController::GetClaimRandomMission(missionCfg->index, reward.isFree);
    // The lambda keeps references: reward is a member of this component, and claimed belongs to
    // the controller. Before the wave is reached the lock shows, then the halo, and after the
    // claim the veil with its check.
    Subscribe(AnyOf(StageController::GetWaveRandomComplete(), claimed), [this, &reward, &claimed] {
        reward.objClaimed->SetActive(claimed.Get());
        reward.objLock->SetActive(!IsReached());
        reward.objAni->SetActive(IsReached() && !claimed.Get());
    });
}

void ItemRewardRandomPresenter::ClaimReward(bool isFree) {
    // A tap that comes too early or after the claim does nothing. The mark set below is what stops
    // a second tap from giving the item twice.
    if (!IsReached() || MissionController::GetClaimRandomMission(missionCfg->index, isFree).Get()) return;
    const Prize prize = PrizeOf(*missionCfg, isFree);
    RewardController::AddItem(prize.name, prize.count);
    MissionController::ClaimRandomModeMission(missionCfg->index, isFree);
    PopupReceviedReward::ShowReceviedReward(ObjectReceviedReward{GetNameItem(prize.name), prize.count});
    ReportGain(prize.name, prize.count, {"RandomMission", missionCfg->index});
}

View LayoutRewardRandomModePresenter::Build() {
    Views stops = Each(ConfigManager::GetConfig<MissionRandomModeConfig>().listConfigItems,
                       [this](const auto& row) { return Make<ItemRewardRandomPresenter>(&row).BIND(items); });
    // The last stop leaves the strip to stand beside it, always in view, but it remains in items:
    // 10 rows give 10 items and a strip of 9. Without rows an empty view takes its place.
    const View itemRewardLast = stops.empty() ? View() : stops.back();
    if (!stops.empty()) stops.pop_back();

    const auto caption = [](const char* key, Color color) { return Label(key, TextStyle::Small).Tint(color); };
    const View legend =
        TrackColumn(caption("menu_random_wave", Theme::mutedText), caption("uitext_common_free", Theme::text),
                    caption("menu_random_premium", Theme::gold));
    const View strip = ScrollAcross(Row(Gap::None, stops)).With<AutoScrollViewHor>().BIND(autoScrollViewHor);
    return Row(Gap::Small, legend.Width(130), Well(strip).Padding(4, 0).Grow(), Well(itemRewardLast).Padding(4, 0));
}

void LayoutRewardRandomModePresenter::Start() {
    Subscribe(StageController::GetWaveRandomComplete(), [this] { AutoScroll(); });
}

void LayoutRewardRandomModePresenter::AutoScroll() {
    const int count = static_cast<int>(items.size());
    // The first stop not reached, in the order of the config. If all are reached this equals
    // count, and the loop below enlarges none.
    const int next = static_cast<int>(
        std::ranges::find_if_not(items, [](const auto& item) { return item->IsReached(); }) - items.begin());
    // The others go back to 1, so the stop that was next before loses its size.
    for (int index = 0; index < count; ++index) items[index]->SetSize(index == next ? nextScale : 1);

    constexpr int shownFromStart = 4, keptAtEnd = 3;
    // With 10 stops, next = 3 stays at 0, 5 scrolls to 5, and 9 or 10 stop at 10 - 3 = 7. A next
    // of 4 or more means at least 4 stops, so the target never turns negative.
    const int target = next < shownFromStart ? 0 : std::min(next, count - keptAtEnd);
    autoScrollViewHor->Scroll(target, 0, 0, true).Forget();
}

}  // namespace redoubt
