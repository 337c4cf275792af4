/*
 * Runs the menu hub once its layout is built: it opens the requested tab, greets the player, and
 * connects the top bar and the event buttons to their dialogs. `Start` does this in an order that
 * matters. The tab to open and the flag for the greeting are kept outside the hub object, so they
 * outlive a reload of the scene, and reading them in `Start` also resets them.
 */
#include "menu/hub/popup_mission_list.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/stream.h"
#include "engine/ui/controls/button.h"
#include "framework/popup/popup_manager.h"
#include "framework/toast/toast_manager.h"
#include "menu/events/popup_black_friday_endless.h"
#include "menu/events/popup_black_friday_offer.h"
#include "menu/hub/auto_play.h"
#include "menu/missions/popup_mission.h"
#include "menu/shop/tab_shop_menu_presenter.h"
#include "menu/tips/popup_game_tip.h"
#include "online/analytics/firebase_controller.h"
#include "online/vendors/in_app_store.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/event_controller.h"
#include "player/controllers/game_loop_controller.h"
#include "player/controllers/mission_controller.h"
#include "player/controllers/notification_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/mission_model.h"
#include "player/models/setting_model.h"
#include "player/models/stage_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {
namespace {

void NoteFirstRun() {
    if (!GetPlayerModel<SettingModel>().isFirstTimePlay) return;
    FirebaseController::instance->LogEventGameStartFirstTime();
    SettingController::FirstTimeLogin();
}

// The button can be pressed before the feature is unlocked. The player then hears the denied sound
// and is told which stage must be cleared.
void OpenDailyRewardIfUnlocked() {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    if (general.IsUnlockDailyReward(StageController::GetStageMaxClear())) return Dialogs().OpenDailyReward();
    AudioController::PlaySound(AudioKey::denied);
    ToastManager::DisplayToast("uitext_common_must_clear_stage", {general.stage_clear_daily_reward()});
}

// Unlike a press on the button, this stays silent when the feature is locked or today's reward is
// already claimed, since the player has not asked for the dialog.
void OpenDailyRewardIfUnclaimed() {
    if (!StageController::IsClearStage(ConfigManager::GetConfig<GeneralConfig>().stage_clear_daily_reward())) return;
    const auto& today = MissionController::GetDailyReward(MissionController::GetDayReceviedDailyRewardToDay());
    if (!today.isClaimed.Get()) Dialogs().OpenDailyReward();
}

void GreetOncePerRun() {
    // The exchange reads the flag and clears it in one step, so a later visit to the menu in the
    // same run stops here.
    if (!std::exchange(*PopupMissionList::isOpenGame, false)) return;
    Dialogs().CheckAllMode();
    FirebaseController::instance->LogErrorLoadGame_MenuScene().Forget();
    Store().DeliverPending();
    // The daily reward is handed over as a callback so that the two dialogs come one after the
    // other instead of together. It still gets its turn when there is no offer, because the
    // callback then runs at once.
    PopupBlackFridayOffer::ShowPopup(OpenDailyRewardIfUnclaimed);
}

}  // namespace

void PopupMissionList::Start() {
    // The flag is read at each change in the number of stages, not once at the start, so it can be
    // switched while the menu is open.
    Subscribe(GetPlayerModel<StageModel>().lStage.CountRx(), [this] {
        if (!isSkipFindTutorial) Tutorial().StartTutorialOtherBasic();
    });
    NoteFirstRun();
    // Taking the tab resets it to 0, so the next load opens the stage tab unless another has been
    // named by then. The value taken is kept because `ContinueAutoPlay` needs it at the end.
    const auto firstTab = static_cast<TabMenuType>(std::exchange(*menuIndexTab, 0));
    SelectTab(firstTab);
    Subscribe(*NotificationController::notifyRewardFormSubscription,
              [] { NotificationController::ShowRewardFromSubscription(); });
    BindTopBar();
    Tutorial().InitUITutorial(*parentUITutorial, *parentFinger);
    if (*StageController::isOpenClearNewStage) NotificationController::ShowNotiAfterClearNewStage();
    GreetOncePerRun();
    BindEventButtons();
    // This comes last because it may leave for a battle at once, after which nothing more should
    // be set up here.
    ContinueAutoPlay(firstTab);
}

void PopupMissionList::SelectTab(TabMenuType tab) {
    tabPresenter->SetIndexTab(static_cast<int>(tab));
}

void PopupMissionList::MoveTabShop(CategoryType category) {
    SelectTab(TabMenuType::shop);
    tabShopMenuPresenter->MoveTab(category);
}

void PopupMissionList::SetSkipFindTutorial(bool skip) {
    if (instance) instance->isSkipFindTutorial = skip;
}

void PopupMissionList::BindTopBar() {
    Subscribe(btnDailyReward->onClick, [] { OpenDailyRewardIfUnlocked(); });
    Subscribe(btnMission->onClick, [] { PopupManager::OpenPopup<PopupMission>(); });
    Subscribe(btnGameTip->onClick, [] { PopupManager::OpenPopup<PopupGameTip>(); });
    Subscribe(btnSetting->onClick, [] { Dialogs().OpenSettings(); });
    Subscribe(btnPlusCoin->onClick, [this] { SelectTab(TabMenuType::shop); });
    Subscribe(CurrencyController::GetCurrencyGoldRx(),
              [this](std::int64_t gold) { txtCurrency->SetText(std::to_string(gold)); });
    Subscribe(CurrencySpecialController::instance->starRx,
              [this](std::int64_t stars) { txtStar->SetText(std::to_string(stars)); });
}

void PopupMissionList::BindEventButtons() {
    Subscribe(btnEventBlackFridayOffer->onClick, [] { PopupManager::OpenPopup<PopupBlackFridayOffer>(); });
    Subscribe(btnEventBlackFridayEndless->onClick, [] { PopupManager::OpenPopup<PopupBlackFridayEndless>(); });
    const GameLoopController& calendar = *GameLoopController::instance;
    // Apart from purchases, the buttons are checked again when the day, the minute or the number
    // of stages changes. The minutes let an event appear or end while the menu stays open.
    const Stream<Unit> progress =
        AnyOf(calendar.notifyChangedDay, calendar.notifyChangedMinutes, GetPlayerModel<StageModel>().lStage.CountRx());
    // Each button also follows the purchases of its own event, so it need not wait for the next
    // minute when a purchase leaves nothing to open. Both buttons are built hidden, and these
    // handlers are what shows them.
    Subscribe(AnyOf(progress, *EventController::notifyCompletePurchasedOffer), [this] {
        btnEventBlackFridayOffer->SetActive(EventController::IsCanOpenEventOffer(EventIndex::black_friday_offer));
    });
    Subscribe(AnyOf(progress, *EventController::notifyCompletePurchasedEndlessReward), [this] {
        btnEventBlackFridayEndless->SetActive(EventController::IsCanOpenEventEndless(EventIndex::black_friday_reward));
    });
}

}  // namespace redoubt
