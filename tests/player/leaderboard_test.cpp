/*
 * Follows a player's best results from the local model to the server and checks when they are
 * kept, posted or dropped. The fake server answers a frame later, so tests start a task and use
 * Finish to let it complete, or change state while it is still waiting. Restart shows which
 * results had really been written to storage.
 */
#include "player/controllers/leaderboard_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/models/leaderboard_model.h"
#include "player/models/setting_model.h"
#include "player/player_fixture.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

constexpr auto board = LeaderboardType::infinity_mode_ranking_2;

class Leaderboard : public PlayerTest {
protected:
    // Result rethrows what the task threw, which is how tests see a failed request. The task has
    // to complete within the half second.
    void Finish(Task<> task) {
        engine->RunFor(0.5);
        task.Result();
    }
    // Dereferences the entry unchecked, so use it only where one exists; after a restart that lost
    // the result, the test compares the pointer with null instead.
    static int LocalWave(LeaderboardType type = board) {
        return LeaderboardController::GetMyLeaderboardLocal(type)->myWave;
    }
};

TEST_F(Leaderboard, AMapsSlotIsItsBoard) {
    // Map 99 has no slot of its own and falls back to slot 0, the same as map 7.
    for (auto [map, slot] : {std::pair{7, 0}, {3, 1}, {8, 6}, {99, 0}}) {
        EXPECT_EQ(LeaderboardController::GetLeaderboardType(GameModeType::infinite, map), LeaderboardType{slot});
        EXPECT_EQ(LeaderboardController::GetLeaderboardTypeWithValidate(GameModeType::infinite, map),
                  LeaderboardType{slot});
    }
    EXPECT_EQ(LeaderboardController::GetLeaderboardType(GameModeType::random, 3),
              LeaderboardType::random_mode_ranking_1);
}

TEST_F(Leaderboard, AResultThatCannotBePostedIsKeptUntilEveryModelIsWritten) {
    struct Case {
        bool isLoggedIn, isReachable;
        int wave, kept;
        bool fails;
    };
    // The rows build on each other. Wave 10 is kept while signed out and 11 when the server
    // refuses the score; 12 is not kept because the request throws, and 9 does not beat 11.
    for (auto [isLoggedIn, isReachable, wave, kept, fails] : {Case{false, true, 10, 10, false},
                                                              {true, true, 11, 11, false},
                                                              {true, false, 12, 11, true},
                                                              {false, true, 9, 11, false}}) {
        server->isLoggedIn = isLoggedIn;
        server->isReachable = isReachable;
        server->status = ServerAPIResponseStatus::leaderboard_didnot_save_score;
        const auto post = [&] { Finish(LeaderboardController::SetMyLeaderboard(board, wave, 500, 7)); };
        if (fails) {
            EXPECT_THROW(post(), std::runtime_error) << wave;
        } else {
            post();
        }
        EXPECT_EQ(LocalWave(), kept) << wave;
    }
    // Nothing has called WriteAllModel yet, so the kept result is gone after this restart.
    Restart();
    EXPECT_EQ(LeaderboardController::GetMyLeaderboardLocal(board), nullptr);

    LeaderboardController::SetMyLeaderboardLocal(board, 13, 0, 7);
    Manager().WriteAllModel();
    Restart();
    EXPECT_EQ(LocalWave(), 13);
}

TEST_F(Leaderboard, LocalBestsArePostedInTheirRoundAndDroppedAfterIt) {
    LeaderboardController::SetMyLeaderboardLocal(board, 12, 3400, 7);
    // Belongs to round 6 while the server is in round 7, so it is dropped without being posted.
    LeaderboardController::SetMyLeaderboardLocal(LeaderboardType::random_mode_ranking_1, 30, 0, 6);
    server->isLoggedIn = true;
    server->round = -1;  // No answer.
    Finish(LeaderboardController::SetLocalToServer());
    EXPECT_EQ(LocalWave(), 12);

    server->round = 7;
    Finish(LeaderboardController::SetLocalToServer());
    // The wave counts in billions above the second value: 12 * 1,000,000,000 + 3,400.
    EXPECT_THAT(server->scores, ElementsAre(12'000'003'400));
    EXPECT_EQ(LocalWave(), 0);
    EXPECT_EQ(LocalWave(LeaderboardType::random_mode_ranking_1), 0);
}

TEST_F(Leaderboard, ABetterResultMadeDuringAnUploadIsNotDropped) {
    LeaderboardController::SetMyLeaderboardLocal(board, 12, 0, 7);
    server->isLoggedIn = true;
    const Task<> upload = LeaderboardController::SetLocalToServer();
    // Arrives while wave 12 is still being uploaded; clearing the entry afterwards must not remove
    // this 13.
    LeaderboardController::SetMyLeaderboardLocal(board, 13, 0, 7);
    Finish(upload);
    EXPECT_EQ(LocalWave(), 13);
}

TEST_F(Leaderboard, ANewNameReachesEveryBoardAndTheOverlayAlwaysGoes) {
    server->isLoggedIn = true;
    SettingController::ChangeNickName("Ada");
    EXPECT_TRUE(dialogs->isLoading);
    engine->RunFor(0.5);
    // One post for each of the eight boards, all with the same name.
    EXPECT_EQ(server->nicknames, std::vector<std::string>(8, "Ada"));

    server->isReachable = false;
    // The error reaches the caller, yet the overlay is gone and no second success toast appears.
    EXPECT_ANY_THROW(Finish(LeaderboardController::ChangeNickNameSever()));
    EXPECT_FALSE(dialogs->isLoading);
    EXPECT_THAT(dialogs->toasts, ElementsAre("uitext_change_name_change_success"));
    Restart();
    EXPECT_EQ(GetPlayerModel<SettingModel>().nickName.Get(), "Ada");
}

}  // namespace
}  // namespace redoubt
