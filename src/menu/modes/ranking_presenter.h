#pragma once

#include "config/enums/modes.h"
#include "engine/core/task.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

class ItemRankingPresenter;
class LocalizedText;
class View;
struct LeaderboardRangeData;

/// One leaderboard: its top fifty and the player's own row, or a notice why there are none. It loads when it is first
/// shown, and again after each login, logout or change of name.
class RankingPresenter : public TabSelectPresenter {
public:
    explicit RankingPresenter(LeaderboardType leaderboardType) : leaderboardType(leaderboardType) {}

    View Build();
    /// Of loads that overlap, the last one shows.
    Task<> LoadLeaderboard(LeaderboardType type);

private:
    void Start() override;
    Task<> Login();
    /// Hides the ranks, and shows the notice with whatever it says.
    void ShowNotice();
    void SetNotLogIn();
    void SetNullData();
    void ShowRanks(const LeaderboardRangeData& ranks, GameModeType mode);

    LeaderboardType leaderboardType;
    Ref<Node> layoutRanks, layoutNotice, parentRanking;
    Ref<ItemRankingPresenter> rankInvidian;
    Ref<LocalizedText> txtNoti;
    Ref<Button> btnLogin;
    int loadsBegun = 0;
};

}  // namespace redoubt
