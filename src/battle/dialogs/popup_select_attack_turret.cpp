/*
 * Presents one gifted turret and deals its card at the moment the popup closes. SetData stores the
 * turret and fills in the name and the picture, and OnClosePopup later spawns the card from the
 * stored value. The take button merely closes the popup, so taking the gift and dismissing the
 * popup follow the same path.
 */
#include "battle/dialogs/popup_select_attack_turret.h"

#include "battle/modes/random/game_play_mode_random_manager.h"
#include "framework/assets/asset_manager.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

View PopupSelectAttackTurret::Build() {
    const View card = Picture("ui/picture/card").Size(240, 320).Add(Icon("", 184).BIND(imgTurret).Pin(Anchor::Center));
    return Dialog(
        "uitext_random_mode_gift_title",
        Column(Gap::Medium, Stack(Rays(520), Pulsing(card, 1.04f)).Height(380),
               Label("", TextStyle::Title).Tint(Theme::gold).BIND(txtName), Label("uitext_random_mode_gift_desc"),
               ButtonRow(Closing(PrimaryButton(LocalizeHelper::GET_TEXT)).Name("btnTake"))),
        {.width = 860});
}

void PopupSelectAttackTurret::SetData(ObjectIndex turret) {
    // Kept for OnClosePopup. Without a call to SetData it would still be ObjectIndex::none when
    // the card is dealt.
    indexTurret = turret;
    txtName->SetKey(LocalizeHelper::GetNameWithIndex(turret));
    imgTurret->SetSprite(AssetManager::LoadIconTurret(turret));
}

void PopupSelectAttackTurret::Start() {
    PausingPopup::Start();
    AudioController::PlaySound(AudioKey::reward);
}

void PopupSelectAttackTurret::OnClosePopup(bool isRunAnim) {
    // Running() may give null, in which case no card is dealt and the popup just closes.
    if (auto* battle = GamePlayModeRandomManager::Running()) battle->SpawnCard(indexTurret, false);
    PausingPopup::OnClosePopup(isRunAnim);
}

}  // namespace redoubt
