/*
 * Handles a lost battle, from which the player revives, restarts or quits. Start wires the buttons
 * and then shapes the revive offer from the battle's terms. Revive and restart clear
 * isCloseGamePlay before closing, which keeps OnClosePopup from loading the menu scene. The wave
 * modes replace just the result part of the layout, through BuildResult, and fill it in with
 * SetData.
 */
#include "battle/dialogs/popup_defeat.h"

#include "battle/dialogs/result_dialog.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "engine/core/stream.h"
#include "online/ads/watch_ads_manager.h"
#include "player/controllers/currency_controller.h"
#include "widgets/dialogs/unsaved_purchase.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

View PopupDefeat::Build() {
    const View quit = GlyphButton(Tone::red, "home", "uitext_battle_exit")
                          .With<ButtonWatchAds>(LocationUI::defeat_popup, ActionClick::click_exit_btn);
    const View restart = GlyphButton(Tone::blue, "restart", "uitext_battle_restart")
                             .With<ButtonWatchAds>(LocationUI::defeat_popup, ActionClick::click_restart_btn);
    const View purse = Counter("gold", Value({}, TextStyle::Heading).BIND(txtCurrency))
                           .Add(RoundButton("plus", Tone::green).BIND(btnPlusCoin));
    return ResultDialog(Outcome::Defeat, BuildResult(), {purse.AlignSelf(Align::End), ReviveOffer()},
                        ButtonRow(quit.MinSize(360, 108).BIND(btnQuit), restart.MinSize(360, 108).BIND(btnRestart)));
}

Views PopupDefeat::BuildResult() {
    return {Label("uitext_defeat_base_lost", TextStyle::Heading)};
}

// Both the free and the paid button are built here; ShowReviveOffer then shows one of them at
// most.
View PopupDefeat::ReviveOffer() {
    const View free = PrimaryButton("uitext_defeat_revive").Add(Tag("uitext_common_free", Tone::amber));
    const View paid = PrimaryButton("uitext_defeat_revive").Add(PriceTag("gold", Value().BIND(txtGoldResurrected)));
    return Well(Column(Gap::Small,
                       Row(Gap::Medium, Icon("revive", 104),
                           Label("uitext_defeat_revive_offer").AlignText(Align::Start).Grow().BIND(txtOffer)),
                       free.BIND(btnResurrected), paid.BIND(btnResurrectedGold),
                       Label("uitext_defeat_revives_left", TextStyle::Note, {0}).BIND(txtResurrected)))
        .Padding(Gap::Large, 24);
}

void PopupDefeat::Start() {
    BasePopup::Start();
    // Follows the balance while the dialog is open, so gold gained in the shop updates the figure
    // and the grey of the paid button. This can run many times, hence GetOrAdd, which keeps to one
    // canvas group.
    Subscribe(CurrencyController::GetCurrencyGoldRx(), [this](EncryptLong gold) {
        txtCurrency->SetText(gold.ToString());
        btnResurrectedGold->GetNode().GetOrAdd<CanvasGroup>().grayscale =
            GamePlayManager::instance->IsEnoughGold() ? 0 : 1;
    });
    Subscribe(btnPlusCoin->onClick, [] { Dialogs().ShowShop(CategoryType::gold).Forget(); });
    Subscribe(btnRestart->onClick, [this] { Restart(); });
    Subscribe(btnQuit->onClick, [this] { Quit(); });
    // Free and paid revives share one handler, the gold check included.
    Subscribe(AnyOf(btnResurrected->onClick, btnResurrectedGold->onClick), [this] { HanldeResurrected(); });
    ShowReviveOffer();
}

void PopupDefeat::ShowReviveOffer() {
    const ReviveTerms& terms = *GamePlayManager::instance;
    const int price = terms.GetResurrectGold();
    const bool isOffered = !terms.IsMaxResurrected();
    // The text from Build stands unless the revives are used up.
    if (!isOffered) txtOffer->SetKey("uitext_defeat_no_revives");
    txtResurrected->SetParameters({terms.GetAmountRevivesLeft()});
    // The number left is hidden when revives are unlimited, and also when none remain, as the
    // offer text already says so.
    txtResurrected->SetActive(isOffered && !terms.IsUnlimitResurrect());
    txtGoldResurrected->SetText(std::to_string(price));
    // With revives left, a price of 0 shows the free button and a price of 50 the paid one. With
    // none left, both stay hidden.
    btnResurrected->SetActive(isOffered && price == 0);
    btnResurrectedGold->SetActive(isOffered && price > 0);
}

void PopupDefeat::HanldeResurrected() {
    // The grey of the paid button is only a look, so a press without enough gold can still arrive
    // and is answered here.
    if (!GamePlayManager::instance->IsEnoughGold())
        return ToastManager::DisplayToast(LocalizeHelper::TEXT_INSUFFICIENT_GOLD);
    try {
        GamePlayManager::instance->AfterResurrectWithGold().Forget();
    } catch (const std::exception& error) {
        // The battle stays lost and paused, and the dialog open, to try again or to give up.
        return TellUnsavedPurchase("a revive", error);
    }
    // Reached only if the revive call threw nothing. The flag has to change before ClosePopup,
    // because OnClosePopup reads it.
    isCloseGamePlay = false;
    ClosePopup();
}

void PopupDefeat::Restart() {
    // Otherwise closing would load the menu in place of the stage that starts here.
    isCloseGamePlay = false;
    UIGameplayView::instance->PressBtnRestartOnDefeatPopup();
    GamePlayManager::instance->StartStage();
    ClosePopup();
}

// Leaves isCloseGamePlay as it is, so the scene change is left to OnClosePopup.
void PopupDefeat::Quit() {
    UIGameplayView::instance->PressBtnQuitOnDefeatPopup();
    ClosePopup();
}

void PopupDefeat::OnClosePopup(bool isRunAnim) {
    if (isCloseGamePlay) LoadSceneMenuFromGameplay();
    BasePopup::OnClosePopup(isRunAnim);
}

// Binds the label that SetData writes to, so the view must be built before SetData is called.
Views PopupDefeatInfinite::BuildResult() {
    return {WavesCleared().BIND(txtClearWave)};
}

void PopupDefeatInfinite::SetData(int amountClearWave) {
    txtClearWave->SetParameters({amountClearWave});
}

Views PopupDefeatRandom::BuildResult() {
    return {WavesCleared().BIND(txtClearedWave), PriceTag("gold", Value().BIND(txtReward)).BIND(objReward)};
}

void PopupDefeatRandom::SetData(int amountClearWave, int amountReward) {
    txtClearedWave->SetParameters({amountClearWave});
    // A reward of 0 hides the whole tag, so its "+0" is not seen; 25 reads "+25".
    objReward->SetActive(amountReward > 0);
    txtReward->SetText("+" + std::to_string(amountReward));
}

}  // namespace redoubt
