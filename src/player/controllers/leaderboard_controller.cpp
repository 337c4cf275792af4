/*
 * Scores endless battles, posts them to the server's boards and keeps in the player's model what
 * could not be posted. A battle's mode and map pick a board through the weekly table; its wave and
 * coins become one number, which is posted or, failing that, weighed against the local record.
 * SetLocalToServer later walks those records, asks the server which round is running, and posts or
 * drops each. The server calls are coroutines, so the login and the player model can change at a
 * co_await, and the model is tested again before it is used after one.
 */
#include "player/controllers/leaderboard_controller.h"

#include "config/config_manager.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "player/controllers/required.h"
#include "player/models/leaderboard_model.h"
#include "player/models/records.h"
#include "player/models/setting_model.h"
#include "player/ports/dialogs.h"
#include "player/ports/game_server.h"
#include "player/ports/store.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

constexpr int ranksShown = 50;

LeaderboardModel& Model() {
    return GetPlayerModel<LeaderboardModel>();
}

GameServerPort& Server() {
    return Port<GameServerPort>::Get();
}

const InfiniteModeStageWeeklyConfig& Weeks() {
    return ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>();
}

LeaderboardType FirstBoard(GameModeType mode) {
    return mode == GameModeType::random ? LeaderboardType::random_mode_ranking_1
                                        : LeaderboardType::infinity_mode_ranking_1;
}

/// The map's slot in the first week that offers it.
std::optional<int> SlotInAnyWeek(int stage) {
    // Weeks are tried in table order. Slot 0 is a valid find, so only a negative index means that
    // the week lacks the map.
    for (const auto& week : Weeks().listConfigItems) {
        if (const int slot = week.GetIndexOfMap(stage); slot >= 0) return slot;
    }
    return std::nullopt;
}

LeaderboardItemExtraData MyExtraData() {
    return {.nickname = GetPlayerModel<SettingModel>().nickName.Get(),
            .country = Port<StorePort>::Get().CurrencyCode()};
}

/// Not saved: the local bests reach the disk when every model is written, and travel with the cloud upload.
void StoreLocal(const LeaderboardModelItem& result) {
    // The whole record is replaced, so a field that the caller leaves out falls back to its
    // default.
    FindOrAddRecord(Model().lbRank, &LeaderboardModelItem::type, result.type) = result;
}

}  // namespace

// The factor is 64 bits wide, and so is the product. Wave 12 with 345 coins gives 12000000345.
// Scores sort by wave first as long as the coins stay between 0 and 999999999.
std::int64_t LeaderboardController::ConvertValtoScore(int wave, int coin) {
    return wave * NUMBER_SPER_SCORE + coin;
}

// Undoes ConvertValtoScore within that range of coins: 12000000345 gives wave 12 and leaves 345
// coins.
WaveAndCoin LeaderboardController::ConvertScoreToVal(std::int64_t score) {
    return {.wave = Wrap32(score / NUMBER_SPER_SCORE), .coin = Wrap32(score % NUMBER_SPER_SCORE)};
}

LeaderboardType LeaderboardController::GetLeaderboardType(GameModeType mode, int stage) {
    if (mode != GameModeType::infinite) return FirstBoard(mode);
    const auto& maps = Required(Weeks().GetCurrentWeekCfg(), "weekly row", Weeks().GetNumberWeek()).maps;
    // The position in the list is the board's number: a map at position 2 gets the board whose
    // value is 2. The search starts at position 1, so a map at position 0 gets the first board, as
    // a missing one does.
    const auto found = std::find(maps.begin() + 1, maps.end(), stage);
    return found == maps.end() ? FirstBoard(mode) : static_cast<LeaderboardType>(found - maps.begin());
}

// Looks through the weeks in the table, not just the current one. A map that none of them has gets
// the board whose value is 0.
LeaderboardType LeaderboardController::GetLeaderboardTypeWithValidate(GameModeType mode, int stage) {
    return mode == GameModeType::infinite ? static_cast<LeaderboardType>(SlotInAnyWeek(stage).value_or(0))
                                          : FirstBoard(mode);
}

// Modes other than random and infinite fail whatever the stage.
bool LeaderboardController::IsMapExist(GameModeType mode, int stage) {
    if (mode == GameModeType::random || (mode == GameModeType::infinite && SlotInAnyWeek(stage))) return true;
    Log::Error("[LEADERBOARD VALIDATE] at mode {} stage {} does not exist weekly. please check!", EnumName(mode),
               stage);
    return false;
}

// Points into the model's own list, and callers test it for null. Code that awaits copies the
// record first, as SetLocalToServer does.
LeaderboardModelItem* LeaderboardController::GetMyLeaderboardLocal(LeaderboardType board) {
    return FindRecord(Model().lbRank, &LeaderboardModelItem::type, board);
}

void LeaderboardController::SetMyLeaderboardLocal(LeaderboardType board, int wave, int coin, int round) {
    const LeaderboardModelItem* best = GetMyLeaderboardLocal(board);
    // Results are compared as scores: wave 10 with 5 coins beats wave 9 with 900. The test is
    // strict, so an equal result replaces the record and brings its own round.
    if (best && ConvertValtoScore(best->myWave, best->myCoin) > ConvertValtoScore(wave, coin)) return;
    StoreLocal({.type = board, .myWave = wave, .myCoin = coin, .round = round});
}

void LeaderboardController::ResetMyLeaderboardLocal(LeaderboardType board) {
    StoreLocal({.type = board});
}

Task<> LeaderboardController::SetMyLeaderboard(LeaderboardType board, int wave, int coin, int round) {
    if (co_await SetMyLeaderboardSever(board, wave, coin)) co_return;
    // The player model may have been unloaded during the post; the result is then dropped, as
    // there is no model to keep it in.
    if (PlayerModelManager::IsLoaded()) SetMyLeaderboardLocal(board, wave, coin, round);
}

Task<> LeaderboardController::SetMyLeaderboard(GameModeType mode, int stage, int wave, int coin, int round) {
    // The board is chosen before the post starts, so a change of week during it cannot move the
    // result to another board.
    co_await SetMyLeaderboard(GetLeaderboardType(mode, stage), wave, coin, round);
}

// False covers both being logged out, when nothing is sent, and any status but success.
Task<bool> LeaderboardController::SetMyLeaderboardSever(LeaderboardType board, int wave, int coin) {
    if (!Server().IsLoggedIn()) co_return false;
    const auto status = co_await Server().PostToLeaderboard(board, MyExtraData(), ConvertValtoScore(wave, coin));
    co_return status == ServerAPIResponseStatus::success;
}

Task<> LeaderboardController::SetLocalToServer() {
    for (const LeaderboardType board : enumValues<LeaderboardType>) {
        // Tested for each board, because the awaits of the previous turn leave time to log out or
        // to unload the model.
        if (!Server().IsLoggedIn() || !PlayerModelManager::IsLoaded()) co_return;
        const LeaderboardModelItem* record = GetMyLeaderboardLocal(board);
        if (!record || record->myWave <= 0) continue;

        const LeaderboardModelItem best = *record;
        const std::optional<LeaderboardInfo> info = co_await GetLeaderboardInfo(board);
        // Without an answer the whole pass ends, and the remaining records wait for the next call.
        if (!info) co_return;
        // A record of another round skips the post and goes on to the reset: round 7 is dropped
        // when round 8 is running. A failed post in the same round keeps the record for a later
        // pass.
        if (info->round == best.round && !co_await SetMyLeaderboardSever(board, best.myWave, best.myCoin)) continue;

        // A battle may have ended with a better result meanwhile.
        if (PlayerModelManager::IsLoaded() && Contains(Model().lbRank, best)) ResetMyLeaderboardLocal(board);
    }
}

Task<std::optional<LeaderboardInfo>> LeaderboardController::GetLeaderboardInfo(LeaderboardType board) {
    if (!Server().IsLoggedIn()) co_return std::nullopt;
    co_return co_await Server().GetLeaderboardInfo(board);
}

Task<std::optional<LeaderboardInfo>> LeaderboardController::GetLeaderboardInfo(GameModeType mode, int stage) {
    co_return co_await GetLeaderboardInfo(GetLeaderboardType(mode, stage));
}

Task<std::optional<LeaderboardRangeData>> LeaderboardController::GetLeaderboardFromServer(LeaderboardType board) {
    return Server().GetLeaderboardRange(board, 1, ranksShown);
}

Task<> LeaderboardController::ChangeNickNameSever() {
    if (!Server().IsLoggedIn()) co_return;
    PlayerDialogsPort& dialogs = Port<PlayerDialogsPort>::Get();
    dialogs.EnableLoading();
    try {
        // Read once, so the boards get the same nickname even if it changes between two posts.
        const LeaderboardItemExtraData extraData = MyExtraData();
        for (const LeaderboardType board : enumValues<LeaderboardType>)
            co_await Server().PostToUserData(board, extraData);
    } catch (...) {
        // The overlay has to come down before the exception leaves, or the player would be stuck
        // behind it.
        dialogs.DisableLoading({});
        throw;
    }
    Flip(*notifyChangeNameServer);
    dialogs.DisableLoading([&dialogs] { dialogs.DisplayToast("uitext_change_name_change_success"); });
}

}  // namespace redoubt
