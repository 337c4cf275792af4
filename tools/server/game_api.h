#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "database.h"
#include "server_key.h"

namespace redoubt::server {

using Json = nlohmann::ordered_json;

/// The fields of a posted form. Asking for one that is missing or malformed refuses the request.
struct Form {
    const std::string& Text(const std::string& name) const;
    std::int64_t Number(const std::string& name) const;

    std::map<std::string, std::string> fields;
};

struct GameSettings {
    std::string gameCode;
    /// Each leaderboard's code, with the Unix time from which its weekly rounds are counted.
    std::map<std::string, std::int64_t> boards;
};

/// Accounts, cloud saves, currencies and leaderboards. Not thread-safe.
class GameApi {
public:
    GameApi(const std::filesystem::path& folder, GameSettings settings);

    /// The answer to a form action, with its `result_code`; none for an unknown action.
    std::optional<Json> Answer(const std::string& action, const Form& form);

    std::int64_t Now() const;
    void SetNow(std::int64_t unixSeconds);
    void Ban(const std::string& userId, std::int64_t until);

private:
    struct Round {
        std::string board;
        std::int64_t number;
        std::int64_t start;
    };

    Json Login(const Form& form);
    Json CancelDeletion(const Form& form);
    Json RequestDeletion(const Form& form);
    Json ChangeNickname(const Form& form);
    Json SaveGame(const Form& form);
    Json GetGame(const Form& form);
    Json SaveCoin(const Form& form);
    Json GetCoins(const Form& form);
    Json BoardInfo(const Form& form);
    Json BoardRange(const Form& form);
    Json SaveScore(const Form& form);
    Json SaveBoardUserData(const Form& form);

    /// The user that a form names, by authentication code or by token. Both refuse the request if it proves nothing.
    std::string VouchedUser(const Form& form) const;
    std::string TokenUser(const Form& form);
    Round CurrentRound(const Form& form) const;
    Json StoredValues(const char* sql, const std::string& user, const std::string& names);

    GameSettings settings;
    ServerKey key;
    Database database;
    std::int64_t clockOffset = 0;
};

}  // namespace redoubt::server
