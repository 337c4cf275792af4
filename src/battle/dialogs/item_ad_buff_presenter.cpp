/*
 * Shows one kind of buff as a card that follows the player's model. Start writes the name and
 * effect from the config, then subscribes to the held count and the daily limit, which together
 * decide whether the button is grey.
 */
#include "battle/dialogs/item_ad_buff_presenter.h"

#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/stream.h"
#include "player/models/buff_model.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

View ItemAdBuffPresenter::Build() {
    const View counts = Row(Gap::Large, Label("uitext_shop_owned", TextStyle::Small, {0}).BIND(txtOwned),
                            Label({}, TextStyle::Small).BIND(txtDailyLimit));
    const View button = IconButton("ad", Tone::violet).With<CanvasGroup>().BIND(btnWatchAd).BIND(grayscaleBtn);
    return Card(
        Row(Gap::Medium, Column(Gap::Tiny, Label({}).AlignText(Align::Start).BIND(txtName), counts).Grow(), button));
}

void ItemAdBuffPresenter::Start() {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    // The lambdas below keep a reference to this item, so it has to outlive their subscriptions.
    const AdBuffModelItem& buff = GetPlayerModel<BuffModel>().GetAdBuff(type);
    txtName->SetKeyAndParameters(
        LocalizeHelper::GetKeyNameAdBuff(type),
        {general.GetAdBuffAdd(type, GamePlayManager::instance->gameModeType), general.GetAdBuffNumberOfUse(type)});

    txtDailyLimit->SetActive(IsGoldBuff());
    if (IsGoldBuff()) {
        Subscribe(buff.limitCount, [this, limit = general.GetAdBuffDailyLimit(type)](int left) {
            txtDailyLimit->SetKeyAndParameters("uitext_ad_buff_time_daily_limit", {left, limit});
        });
    }
    // Either value can change the button's look, so a change in one reads both anew.
    Subscribe(AnyOf(buff.count, buff.limitCount), [this, &buff] {
        txtOwned->SetParameters({buff.count.Get()});
        // Grey exactly when ExplainRefusal has a message to show. For the gold buff, a count of 0
        // with 2 left today gives a coloured button; a count of 1 gives a grey one whatever is
        // left.
        grayscaleBtn->grayscale = buff.count.Get() > 0 || IsAtDailyLimit(buff) ? 1 : 0;
    });
    Subscribe(btnWatchAd->onClick, [this, &buff] { ExplainRefusal(buff); });
}

// For other kinds limitCount is ignored, even at 0.
bool ItemAdBuffPresenter::IsAtDailyLimit(const AdBuffModelItem& buff) const {
    return IsGoldBuff() && buff.limitCount.Get() <= 0;
}

void ItemAdBuffPresenter::ExplainRefusal(const AdBuffModelItem& buff) const {
    // A held buff is reported first: with a count of 1 and nothing left today, the player is told
    // to use the one in hand.
    if (buff.count.Get() > 0) {
        ToastManager::DisplayToast("uitext_ad_buff_still_remain_buff_not_used_yet", {buff.count.Get()});
    } else if (IsAtDailyLimit(buff)) {
        ToastManager::DisplayToast("uitext_ad_buff_time_no_remain_buff");
    }
}

}  // namespace redoubt
