/*
 * Two dialogs share one layout but halt the battle by different means. One sets the pause flag,
 * moves a held buff into the battle's running buffs when confirmed, and clears the flag on
 * closing. The other stores the time scale, freezes time and puts the stored scale back.
 */
#include "battle/dialogs/buff_offers.h"

#include "battle/dialogs/item_ad_buff_presenter.h"
#include "battle/hud/battle_currency.h"
#include "battle/modes/game_play_manager.h"
#include "framework/common/time_controller.h"
#include "player/models/buff_model.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

View BuffDialog(AdBuffType type, const View& offer, const View& button) {
    const bool isSpeed = type == AdBuffType::buff_combat_speed;
    const View picture = isSpeed ? Icon("speed", 180) : GoldBuffIcon(180);
    return Dialog(isSpeed ? "uitext_active_double_speed_title" : "uitext_free_buff_title",
                  Column(Gap::Large, Stack(Rays(360), picture).Height(200), offer, ButtonRow(button)), {.width = 880});
}

}  // namespace

View PopupActiveBuff::Build() {
    const View offer = Column(Gap::Medium, Make<ItemAdBuffPresenter>(type), Well(Label("uitext_active_buff_ask")));
    return BuffDialog(type, offer, PrimaryButton("uitext_common_confirm").BIND(btnConfirm));
}

void PopupActiveBuff::Start() {
    BasePopup::Start();
    GamePlayManager::instance->isPause.Set(true);
    Subscribe(btnConfirm->onClick, [this] { Confirm(); });
}

void PopupActiveBuff::Confirm() {
    auto& active = GamePlayManager::instance->buffActivatingRx;
    // A buff that is already running is not added again, so a second press takes nothing more from
    // the player's count.
    if (active.Contains(type)) return;
    active.Add(type);
    BuffModel& held = GetPlayerModel<BuffModel>();
    held.GetAdBuff(type).count.Add(-1);
    held.Save();
}

void PopupActiveBuff::OnClosePopup(bool isRunAnim) {
    // The flag is cleared, not restored: the battle runs on even if it was paused before the
    // dialog opened.
    GamePlayManager::instance->isPause.Set(false);
    BasePopup::OnClosePopup(isRunAnim);
}

View PopupActiveX2Speed::Build() {
    return BuffDialog(AdBuffType::buff_combat_speed, Well(Label("uitext_active_double_speed")),
                      GlyphButton(Tone::violet, "ad", "uitext_common_free").Name("btnWatchAds"));
}

void PopupActiveX2Speed::Start() {
    BasePopup::Start();
    // Must be read before the freeze, or closing would bring back the frozen scale. A scale of 2
    // is stored as 2 and set again on closing.
    timeScaleTemp = TimeController::timeScaleGame();
    TimeController::SetTimeFreeze();
}

void PopupActiveX2Speed::OnClosePopup(bool isRunAnim) {
    TimeController::SetTimeScale(timeScaleTemp);
    BasePopup::OnClosePopup(isRunAnim);
}

}  // namespace redoubt
