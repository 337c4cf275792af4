/*
 * Answers the game's form actions from a SQLite database. Answer finds the handler, checks the
 * game code, deletes the accounts whose time is up and runs the handler, which first settles who
 * the user is: by authentication code in Login and CancelDeletion, by token elsewhere. A handler
 * refuses by throwing a Refusal, which Answer turns into a bare `result_code`. Login hands out the
 * tokens that the other actions need, while Ban and RequestDeletion revoke them. Time comes from
 * Now, so that SetNow shifts bans, deletions and rounds together.
 */
#include "game_api.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <sstream>

#include "engine/core/log.h"

namespace redoubt::server {
namespace {

// The numbers go out as `result_code`, so they are part of the protocol. Two names share -2; the
// action asked for tells them apart.
enum class Status {
    newLogin = 2,
    success = 1,
    sameNickname = -2,
    unknownBoard = -2,
    prohibitedWords = -3,
    invalidParameter = -9,
    banned = -11,
    pendingDeletion = -19,
    invalidToken = -21,
    invalidAuthCode = -98,
    internalError = -99,
};

/// Thrown to answer with a bare status.
struct Refusal {
    Status status;
};

constexpr std::int64_t day = 24 * 60 * 60;
constexpr std::int64_t week = 7 * day;
constexpr std::int64_t longestDeletionDelayDays = 365;
constexpr std::array prohibitedWords{"admin", "moderator", "fuck", "shit", "bitch", "nazi"};

// Deleting a user takes its tokens, saves, coins and scores along by the cascades. `out_time`
// stays NULL unless a deletion is pending. The script runs at every start, and IF NOT EXISTS
// leaves existing tables as they are, so an edit here does not alter an older database.
constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY, nickname TEXT DEFAULT '', banned_until INTEGER DEFAULT 0,
        request_time INTEGER, out_time INTEGER);
    CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, user TEXT REFERENCES users ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS saves (
        user TEXT REFERENCES users ON DELETE CASCADE, name TEXT, value TEXT, PRIMARY KEY (user, name));
    CREATE TABLE IF NOT EXISTS coins (
        user TEXT REFERENCES users ON DELETE CASCADE, name TEXT, value INTEGER, PRIMARY KEY (user, name));
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT, round INTEGER, user TEXT REFERENCES users ON DELETE CASCADE,
        score INTEGER, reached_at INTEGER, user_data TEXT, PRIMARY KEY (board, round, user));
)";

void Require(bool condition, Status otherwise) {
    if (!condition) throw Refusal{otherwise};
}

Json Result(Status status, const Json& fields = Json::object()) {
    Json answer{{"result_code", static_cast<int>(status)}};
    // The answer keeps insertion order, so `result_code` comes first.
    answer.update(fields);
    return answer;
}

bool IsProhibited(std::string name) {
    // Works on its own copy of the name. The letter is taken as unsigned because std::tolower is
    // undefined for negative values, which the bytes of UTF-8 text can be.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Matches anywhere in the name: "Administrator" is refused for "admin".
    return std::ranges::any_of(prohibitedWords, [&](const char* word) { return name.find(word) != name.npos; });
}

}  // namespace

const std::string& Form::Text(const std::string& name) const {
    Require(fields.contains(name), Status::invalidParameter);
    return fields.at(name);
}

std::int64_t Form::Number(const std::string& name) const {
    const std::string& text = Text(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits: "-5" passes, while "", "12x", "+5" and an
    // overflowing value are refused.
    Require(error == std::errc{} && end == text.data() + text.size(), Status::invalidParameter);
    return number;
}

// The folder must exist already, since SQLite creates the file but not its parent.
GameApi::GameApi(const std::filesystem::path& folder, GameSettings settings)
    : settings(std::move(settings)), key(ServerKey::LoadOrCreate(folder / "key.json")), database(folder / "server.db") {
    database.RunScript(schema);
}

std::optional<Json> GameApi::Answer(const std::string& action, const Form& form) {
    static const std::map<std::string, Json (GameApi::*)(const Form&)> actions{
        {"user/info", &GameApi::Login},
        {"user/cancel", &GameApi::CancelDeletion},
        {"user/out", &GameApi::RequestDeletion},
        {"user/nick", &GameApi::ChangeNickname},
        {"game/save", &GameApi::SaveGame},
        {"game/get", &GameApi::GetGame},
        {"coin/save", &GameApi::SaveCoin},
        {"coin/get", &GameApi::GetCoins},
        {"leaderboard/info", &GameApi::BoardInfo},
        {"leaderboard/range", &GameApi::BoardRange},
        {"leaderboard/save", &GameApi::SaveScore},
        {"leaderboard/user_data", &GameApi::SaveBoardUserData},
    };
    // Stands before the `try`, so an unknown action gives no answer at all, which HttpHost turns
    // into a 404, even if the game code is wrong too.
    if (!actions.contains(action)) return std::nullopt;
    try {
        Require(form.Text("game_code") == settings.gameCode, Status::invalidParameter);
        // Deletion has no timer: each known action with the right game code first clears what is
        // due, so no handler sees an expired account. A NULL `out_time` fails the comparison and
        // keeps its row.
        database.Run("DELETE FROM users WHERE out_time <= ?", {Now()});
        return (this->*actions.at(action))(form);
    } catch (const Refusal& refusal) {
        return Result(refusal.status);
    } catch (const std::exception& error) {
        // The details go to the log; the client sees only the code.
        Log::Error("{}: {}", action, error.what());
        return Result(Status::internalError);
    }
}

std::int64_t GameApi::Now() const {
    // With an offset the clock still runs: set to 1000, it reads 1010 ten seconds later.
    return std::time(nullptr) + clockOffset;
}

void GameApi::SetNow(std::int64_t unixSeconds) {
    clockOffset = unixSeconds - std::time(nullptr);
}

void GameApi::Ban(const std::string& userId, std::int64_t until) {
    // The upsert lets a user be banned who has never logged in; the row then exists, so a later
    // first login does not count as new.
    database.Run("INSERT INTO users (id, banned_until) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET banned_until = ?2",
                 {userId, until});
    // Only Login looks at `banned_until`, so the tokens must go for the ban to stop the other
    // actions.
    database.Run("DELETE FROM tokens WHERE user = ?", {userId});
}

std::string GameApi::VouchedUser(const Form& form) const {
    Require(key.Accepts(form.Text("auth_code")), Status::invalidAuthCode);
    Require(!form.Text("user_id").empty(), Status::invalidParameter);
    return form.Text("user_id");
}

std::string GameApi::TokenUser(const Form& form) {
    // The table holds digests rather than tokens, so the posted token is digested before the
    // lookup.
    const auto rows = database.Run("SELECT user FROM tokens WHERE digest = ?", {Digest(form.Text("user_token"))});
    Require(!rows.empty(), Status::invalidToken);
    return rows[0].Text(0);
}

Json GameApi::Login(const Form& form) {
    const std::string user = VouchedUser(form);
    // RETURNING gives a row only if the insert took place; for a known id it is ignored and the
    // result is empty.
    const bool isNew = !database.Run("INSERT OR IGNORE INTO users (id) VALUES (?) RETURNING id", {user}).empty();
    const auto account =
        database.Run("SELECT nickname, banned_until, request_time, out_time FROM users WHERE id = ?", {user}).at(0);
    const std::string& nickname = account.Text(0);

    // A ban lapses by itself once Now reaches its end, and it is reported ahead of a pending
    // deletion.
    if (const std::int64_t bannedUntil = account.Number(1); bannedUntil > Now()) {
        return Result(Status::banned,
                      {{"reason", "breach of the terms"}, {"end_time", bannedUntil}, {"nickname", nickname}});
    }
    // An unset `out_time` is NULL in the table and arrives here as 0.
    if (const std::int64_t outTime = account.Number(3); outTime != 0) {
        return Result(Status::pendingDeletion,
                      {{"request_time", account.Number(2)}, {"out_time", outTime}, {"nickname", nickname}});
    }
    // The client gets the token itself, the table its digest. Earlier tokens stay valid, so
    // several logins of a user can coexist.
    const std::string token = RandomToken();
    database.Run("INSERT INTO tokens VALUES (?, ?)", {Digest(token), user});
    return Result(isNew ? Status::newLogin : Status::success,
                  {{"user_data", {{"user_token", token}, {"nickname", nickname}}}});
}

Json GameApi::CancelDeletion(const Form& form) {
    // Asks for the authentication code because RequestDeletion has removed the tokens. If the
    // account is already gone, nothing is updated and the answer is still success.
    database.Run("UPDATE users SET request_time = NULL, out_time = NULL WHERE id = ?", {VouchedUser(form)});
    return Result(Status::success);
}

Json GameApi::RequestDeletion(const Form& form) {
    const std::string user = TokenUser(form);
    const std::int64_t delay = form.Number("delay_day");
    // The bounds also keep `delay * day` far from overflow.
    Require(delay >= 0 && delay <= longestDeletionDelayDays, Status::invalidParameter);
    // A delay of 3 sets `out_time` 259200 seconds ahead. With 0 it equals the present, so the next
    // action's clearing removes the account.
    database.Run("UPDATE users SET request_time = ?1, out_time = ?1 + ?2 WHERE id = ?3", {Now(), delay * day, user});
    // Ends all sessions; a new login is answered with pendingDeletion until the request is
    // cancelled.
    database.Run("DELETE FROM tokens WHERE user = ?", {user});
    return Result(Status::success);
}

Json GameApi::ChangeNickname(const Form& form) {
    const std::string user = TokenUser(form);
    const std::string& nickname = form.Text("nickname");
    Require(!IsProhibited(nickname), Status::prohibitedWords);
    // The condition skips the row if the name is unchanged, so an empty result means the same
    // nickname. A new account has '', so setting an empty name counts as the same.
    const auto changed =
        database.Run("UPDATE users SET nickname = ?1 WHERE id = ?2 AND nickname != ?1 RETURNING id", {nickname, user});
    return Result(changed.empty() ? Status::sameNickname : Status::success);
}

Json GameApi::SaveGame(const Form& form) {
    // Braces evaluate from left to right, so a bad token is refused before a missing field.
    // REPLACE overwrites the save of that user and name.
    database.Run("REPLACE INTO saves VALUES (?, ?, ?)",
                 {TokenUser(form), form.Text("game_key"), form.Text("game_data")});
    return Result(Status::success);
}

Json GameApi::GetGame(const Form& form) {
    const std::string user = TokenUser(form);
    const char* sql = "SELECT value FROM saves WHERE user = ? AND name = ?";
    return Result(Status::success, {{"game_data", StoredValues(sql, user, form.Text("game_key"))}});
}

// The balance is set rather than added to: two overlapping uploads carry the same change.
Json GameApi::SaveCoin(const Form& form) {
    const std::string user = TokenUser(form);
    std::int64_t balance = 0;
    // An amount of 100 with a change of -30 stores 70; a sum beyond 64 bits is refused instead of
    // wrapping round.
    Require(!__builtin_add_overflow(form.Number("coin_amount"), form.Number("change_coin"), &balance),
            Status::invalidParameter);
    database.Run("REPLACE INTO coins VALUES (?, ?, ?)", {user, form.Text("coin_code"), balance});
    return Result(Status::success);
}

Json GameApi::GetCoins(const Form& form) {
    const std::string user = TokenUser(form);
    const char* sql = "SELECT value FROM coins WHERE user = ? AND name = ?";
    return Result(Status::success, {{"coin_data", StoredValues(sql, user, form.Text("coin_code"))}});
}

// Looks up a comma-separated list of names. `sql` must take the user and the name, in that order,
// and select the value first. Names without a row are left out: "gold,gems" with only gold stored
// gives {"gold": 50}.
Json GameApi::StoredValues(const char* sql, const std::string& user, const std::string& names) {
    Json found = Json::object();
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ',');) {
        for (const auto& row : database.Run(sql, {user, name})) {
            // The visit keeps the stored type, so coins come out as JSON numbers and saves as
            // strings.
            std::visit([&](const auto& value) { found[name] = value; }, row.cells[0]);
        }
    }
    // With nothing found the answer holds an empty array, not an empty object.
    return found.empty() ? Json::array() : found;
}

GameApi::Round GameApi::CurrentRound(const Form& form) const {
    const auto board = settings.boards.find(form.Text("lb_code"));
    Require(board != settings.boards.end(), Status::unknownBoard);
    // Rounds count from 1, and a time before the start falls into the first. Ten days after the
    // start, 864000 / 604800 gives 1 week passed: round 2, which began on day 7.
    const std::int64_t weeksPassed = std::max<std::int64_t>(Now() - board->second, 0) / week;
    return {board->first, weeksPassed + 1, board->second + weeksPassed * week};
}

Json GameApi::BoardInfo(const Form& form) {
    // Called only for its refusal; the round is the same for all users.
    TokenUser(form);
    const Round round = CurrentRound(form);
    return Result(
        Status::success,
        {{"lb_data", {{"round", round.number}, {"start_time", round.start}, {"end_time", round.start + week}}}});
}

Json GameApi::BoardRange(const Form& form) {
    const std::string user = TokenUser(form);
    const Round round = CurrentRound(form);
    const std::int64_t first = form.Number("rank_start");
    const std::int64_t last = form.Number("rank_end");

    Json list = Json::array();
    // Stays an empty array if the user has no score in this round.
    Json own = Json::array();
    std::int64_t rank = 0;
    // Equal scores rank by who reached them first, then by insertion.
    const char* sql =
        "SELECT user, score, user_data FROM scores WHERE board = ? AND round = ? ORDER BY score DESC, reached_at, "
        "rowid";
    // Walks the whole round, not just the wanted ranks, because the user's own rank may lie
    // outside them. Ranks start at 1 and both ends of the range are included.
    for (const auto& row : database.Run(sql, {round.board, round.number})) {
        const Json entry{{"rank", ++rank}, {"score", row.Number(1)}, {"user_data", row.Text(2)}};
        if (rank >= first && rank <= last) list.push_back(entry);
        if (row.Text(0) == user) own = entry;
    }
    return Result(Status::success, {{"rank_data", {{"rank_list", list}, {"rank_info", own}}}});
}

Json GameApi::SaveScore(const Form& form) {
    const std::string user = TokenUser(form);
    const Round round = CurrentRound(form);
    // Keeps the best score and the time it was reached. With 500 stored, 700 replaces both; 300 or
    // another 500 changes neither. The user data is replaced in each case. SQLite evaluates the
    // assignments against the old row, so their order does not matter.
    database.Run(R"(INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE SET
                        reached_at = iif(?4 > score, ?5, reached_at), score = max(score, ?4), user_data = ?6)",
                 {round.board, round.number, user, form.Number("score"), Now(), form.Text("user_data")});
    return Result(Status::success);
}

Json GameApi::SaveBoardUserData(const Form& form) {
    const std::string user = TokenUser(form);
    // Has no condition on the round, so it reaches the user's rows in all rounds of the board;
    // without a row it changes nothing and still succeeds. CurrentRound serves to refuse an
    // unknown board.
    database.Run("UPDATE scores SET user_data = ? WHERE board = ? AND user = ?",
                 {form.Text("user_data"), CurrentRound(form).board, user});
    return Result(Status::success);
}

}  // namespace redoubt::server
