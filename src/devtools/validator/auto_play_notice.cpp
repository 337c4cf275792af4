/*
 * Shows a card with the stage, the enemy's time and a Stop button, and ties it to AutoPlay's
 * observable values. The button just switches auto play off; the change of that value then hides
 * the card. AddAutoPlayNotice puts the card one layer below the popups.
 */
#include "devtools/validator/auto_play_notice.h"

#include "battle/modes/common/battle_state.h"
#include "config/developer_switches.h"
#include "devtools/dev_views.h"

namespace redoubt {

View LayoutNotiAutoGamePlayPresenter::Build() {
    const View texts = Column(Gap::Tiny, Value({}, TextStyle::Small).Tint(Theme::gold).BIND(txtNoti),
                              Value({}, TextStyle::Small).BIND(txtEnemyAlive));
    return Card(Row(Gap::Large, texts, DevButton(Tone::red, "Stop").BIND(btnDisableAuto)));
}

void LayoutNotiAutoGamePlayPresenter::Start() {
    txtNoti->SetText(fmt::format("AUTO PLAY GAME TO VALIDATE DATA AT STAGE {}", *BattleState::stage));
    Subscribe(btnDisableAuto->onClick, [] { AutoPlay::isAutoPlayRx().Set(false); });
    Subscribe(*AutoPlay::timeEnemyAliveRx, [this](int milliseconds) {
        // Whole seconds are shown, cut off: 2500 gives 2s and 999 gives 0s. At zero or below the
        // line is hidden.
        txtEnemyAlive->SetActive(milliseconds > 0);
        txtEnemyAlive->SetText(fmt::format("ENEMY TIME LIVE: {}s", milliseconds / 1000));
    });
    Subscribe(AutoPlay::isAutoPlayRx(), [this](bool isOn) { SetActive(isOn); });
}

void AddAutoPlayNotice(Node& scene) {
    constexpr Vec2 belowTopBar{0, -150};
    AddLayer(scene, UiLayer::Popups - 1,
             View().Add(Make<LayoutNotiAutoGamePlayPresenter>().Pin(Anchor::Top, belowTopBar)).Name("autoPlay"));
}

}  // namespace redoubt
