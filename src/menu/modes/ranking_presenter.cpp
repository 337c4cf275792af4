/*
 * Loads a leaderboard and switches between two layouts that share one place: the ranks, and a
 * notice with an optional login button. Login changes and name changes both lead to
 * LoadLeaderboard, which falls back to the notice at once and then ends in SetNotLogIn,
 * SetNullData or ShowRanks. Because a load waits for the server, others can begin meanwhile; the
 * counter loadsBegun decides which of them may still touch the view.
 */
#include "menu/modes/ranking_presenter.h"

#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "menu/account/popup_settings.h"
#include "menu/modes/item_ranking_presenter.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/iap_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

void Fill(ItemRankingPresenter& row, const LeaderboardPlayerData& entry, GameModeType mode) {
    row.SetData(entry.ExtraData(), {{entry.rank, LeaderboardController::ConvertScoreToVal(entry.score)}}, mode);
}

}  // namespace

View RankingPresenter::Build() {
    const View list =
        Well(ScrollDown(Column(Gap::Tiny).Padding(Gap::Small, Gap::Tiny).BIND(parentRanking))).Padding(0, 4);
    // The player's own row stands outside the scrolled list, so it stays in view wherever the list
    // is.
    const View ranks = Column(Gap::Tiny, list.Grow(), Make<ItemRankingPresenter>(true).BIND(rankInvidian));
    const View trophy = Stack(Rays(300), Icon("trophy", 150)).Height(190);
    const View notice = Well(Column(Gap::Medium, trophy, Label({}).BIND(txtNoti),
                                    GlyphButton(Tone::green, "login", "menu_ranking_login").BIND(btnLogin))
                                 .Centered());
    return Column(Gap::Tiny, View().Add(ranks.BIND(layoutRanks), notice.BIND(layoutNotice)).Grow(),
                  Label("menu_ranking_reset", TextStyle::Note).TextSize(24).Name("txtReset"));
}

void RankingPresenter::Start() {
    // The login state is not skipped, so its current value brings the first load. The name's
    // current value is skipped, or the board would load twice at the start.
    Subscribe(AnyOf(ServerAPIController::instance->LoggedInRx(),
                    From(*LeaderboardController::notifyChangeNameServer).Skip(1)),
              [this] { LoadLeaderboard(leaderboardType).Forget(); });
    Subscribe(btnLogin->onClick, [this] { Login().Forget(); });
}

Task<> RankingPresenter::Login() {
    btnLogin->SetInteractable(false);
    // A login that fails on its way leaves the button as it is, like the settings' own.
    co_await PopupSettings::Login();
    // Needed even though the login is over: after a logout SetNotLogIn shows this same button
    // again and does not enable it.
    btnLogin->SetInteractable(true);
}

Task<> RankingPresenter::LoadLeaderboard(LeaderboardType type) {
    // Counted before the login test, so that a logout also outdates a load still waiting. If load
    // 1 waits while load 2 begins, load 1 finds 1 != 2 on its return and leaves the view alone.
    const int load = ++loadsBegun;
    // The notice keeps what it said until this load decides.
    ShowNotice();
    parentRanking->DestroyChildren();
    if (!ServerAPIController::instance->LoggedInRx().Get()) co_return SetNotLogIn();

    std::optional<LeaderboardRangeData> ranks;
    // A failure leaves ranks empty, and the player gets the same notice as for a board without
    // entries.
    try {
        ranks = co_await LeaderboardController::GetLeaderboardFromServer(type);
    } catch (const std::exception& error) {
        Log::Warning("The ranking {} could not be loaded: {}", EnumName(type), error.what());
    }
    if (load != loadsBegun) co_return;
    if (!ranks || ranks->rank_list.empty()) co_return SetNullData();
    ShowRanks(*ranks, GetGameModeType(type));
}

void RankingPresenter::ShowNotice() {
    layoutRanks->SetActive(false);
    layoutNotice->SetActive(true);
    // Hidden here for every notice, so SetNotLogIn has to show the button after this call, not
    // before.
    btnLogin->SetActive(false);
}

void RankingPresenter::SetNotLogIn() {
    ShowNotice();
    txtNoti->SetKey("uitext_leaderboard_no_internet");
    btnLogin->SetActive(true);
}

void RankingPresenter::SetNullData() {
    ShowNotice();
    txtNoti->SetKey("uitext_leaderboard_no_available_rank");
}

void RankingPresenter::ShowRanks(const LeaderboardRangeData& ranks, GameModeType mode) {
    layoutNotice->SetActive(false);
    layoutRanks->SetActive(true);
    for (const auto& entry : ranks.rank_list) Fill(AddItem<ItemRankingPresenter>(*parentRanking), entry, mode);
    if (ranks.rank_info) return Fill(*rankInvidian, *ranks.rank_info, mode);
    // Without a rank from the server, the own row is filled from the local name and currency code,
    // with no rank or score.
    rankInvidian->SetData({GetPlayerModel<SettingModel>().nickName.Get(), IAPController::CurrencyCode()}, {}, mode);
}

}  // namespace redoubt
