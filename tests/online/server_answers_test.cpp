/*
 * Hands literal JSON to the readers of server answers and fixes which shapes give a value, which
 * give nothing and which throw. The difference matters to the callers: nothing means that the
 * server has no such data, while an exception means that its answer cannot be relied on.
 */
#include <gmock/gmock.h>

#include "framework/json/json.h"
#include "online/server/server_answers.h"
#include "player/ports/server_types.h"

namespace redoubt {
namespace {

using namespace ServerAnswers;
using Status = ServerAPIResponseStatus;

TEST(ServerAnswers, AStoredMapIsEmptyOnlyWhenTheServerSaysSo) {
    EXPECT_THAT(StoredGames(R"({"result_code":1,"game_data":[]})"), testing::IsEmpty());
    EXPECT_EQ(StoredCoins(R"({"result_code":1,"coin_data":{"currencyGold":285}})").at("currencyGold"), 285);
    // A refusal, a wrong type, a missing map, a bare array, no text and cut-off JSON all have to
    // throw. Read as an empty map, they would look like a player without a save.
    for (const char* answer : {R"({"result_code":-21})", R"({"game_data":"x"})", R"({"other":[]})", "[]", "", "{"}) {
        SCOPED_TRACE(answer);
        EXPECT_THROW(StoredGames(answer), std::exception);
    }
}

TEST(ServerAnswers, ALoginNeedsATokenOfText) {
    const LoginAnswer login = LoginOf(R"({"result_code":2,"user_data":{"user_token":"a1"}})");
    EXPECT_EQ(login.status, Status::new_login);
    EXPECT_EQ(login.userToken, "a1");

    // A pending deletion brings its times in place of a token, so the missing token is no error
    // here.
    const LoginAnswer pending = LoginOf(R"({"result_code":-19,"request_time":5,"out_time":9,"nickname":"Fox"})");
    EXPECT_EQ(pending.deletion.out_time, 9);
    EXPECT_EQ(pending.userToken, "");
    // User data that is no object counts as having no token, but a token that is a number throws.
    EXPECT_EQ(LoginOf(R"({"result_code":1,"user_data":"nothing"})").userToken, "");
    EXPECT_THROW(LoginOf(R"({"result_code":1,"user_data":{"user_token":7}})"), std::exception);
}

TEST(ServerAnswers, AnEmptyOwnEntryIsNoEntry) {
    const auto ranks = BoardRangeOf(
        R"({"result_code":1,"rank_data":{"rank_list":[{"rank":1,"score":3000000000285,"user_data":"{}"}],"rank_info":[]}})");
    ASSERT_TRUE(ranks);
    // The score does not fit into 32 bits.
    EXPECT_EQ(ranks->rank_list.at(0).score, 3'000'000'000'285);
    EXPECT_FALSE(ranks->rank_info);
    EXPECT_FALSE(BoardRangeOf(R"({"result_code":1})"));
}

TEST(ServerAnswers, AnEntryOfBrokenDataIsNamedErrorAndHasNoCountry) {
    // The user data is JSON kept as text inside the entry. Text that does not parse gives the name
    // ERROR; text that parses but has no name keeps a null name.
    const LeaderboardItemExtraData broken = LeaderboardPlayerData{.user_data = "{nick"}.ExtraData();
    EXPECT_EQ(StaticUtils::JsonSerialize(broken), R"({"nickname":"ERROR","country":null})");
    const LeaderboardItemExtraData unnamed = LeaderboardPlayerData{.user_data = R"({"country":null})"}.ExtraData();
    EXPECT_EQ(StaticUtils::JsonSerialize(unnamed), R"({"nickname":null,"country":null})");
    EXPECT_EQ(StaticUtils::JsonSerialize(LeaderboardItemExtraData{"Ann", "KRW"}),
              R"({"nickname":"Ann","country":"KRW"})");
}

}  // namespace
}  // namespace redoubt
