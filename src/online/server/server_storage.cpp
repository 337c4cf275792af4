/*
 * Stores and fetches the player's saves and currencies. Writing several entries makes one request
 * for each and reduces their statuses to one, while reading asks for all keys in a single request.
 * Saving currencies starts with a read, because the server is sent the old balance and the change
 * rather than the new balance.
 */
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "framework/json/json.h"
#include "online/server/server_answers.h"
#include "online/server/server_api_controller.h"

namespace redoubt {
namespace {

using Status = ServerAPIResponseStatus;

/// Waits for every request, even after one has failed.
Task<Status> FirstRefusal(std::vector<Task<Status>> requests) {
    std::vector<Task<>> endings;
    for (const Task<Status>& request : requests) {
        // The task is a parameter and not a capture, because the coroutine keeps its parameters,
        // while captures would end with the temporary lambda after this statement.
        endings.push_back([](Task<Status> awaited) -> Task<> { co_await awaited; }(request));
    }
    co_await WhenAll(std::move(endings));
    // Goes by the order of the requests, not of their answers: after a success, a refusal A and a
    // refusal B, the result is A. An empty list counts as success.
    for (const Task<Status>& request : requests) {
        if (IsRefusal(request.Result())) co_return request.Result();
    }
    co_return Status::success;
}

}  // namespace

Task<Status> ServerAPIController::UploadPlayerData(PlayerData dic) {
    RequireLogin();
    std::vector<Task<Status>> requests;
    for (const auto& [key, val] : dic) requests.push_back(UploadPlayerData(key, val));
    co_return co_await FirstRefusal(std::move(requests));
}

Task<Status> ServerAPIController::UploadPlayerData(std::string key, std::string val) {
    co_return ServerAnswers::StatusOf(co_await SendAsUser("game/save", {{"game_key", key}, {"game_data", val}}));
}

Task<ServerAPIController::PlayerData> ServerAPIController::DownloadPlayerData(std::vector<std::string> lKeys) {
    RequireLogin();
    // The keys share one field: `a` and `b` become `a,b`, so a comma inside a key could not be
    // told from the separator.
    co_return ServerAnswers::StoredGames(co_await SendAsUser("game/get", {{"game_key", JoinText(lKeys, ",")}}));
}

Task<ServerAPIController::Currencies> ServerAPIController::GetCurrency(std::vector<std::string> lCurrencies) {
    RequireLogin();
    co_return ServerAnswers::StoredCoins(co_await SendAsUser("coin/get", {{"coin_code", JoinText(lCurrencies, ",")}}));
}

Task<Status> ServerAPIController::SaveCurrency(Currencies dicCurrencies) {
    std::vector<std::string> codes;
    for (const auto& [code, balance] : dicCurrencies) codes.push_back(code);
    // This read also checks the login, so nothing is written while logged out. The writes below
    // need its balances and have to wait for it.
    Currencies onServer = co_await GetCurrency(std::move(codes));

    std::vector<Task<Status>> requests;
    for (const auto& [code, balance] : dicCurrencies) requests.push_back(SaveCurrency(code, onServer[code], balance));
    co_return co_await FirstRefusal(std::move(requests));
}

Task<Status> ServerAPIController::SaveCurrency(std::string name, std::int64_t oldVal, std::int64_t newVal) {
    // An unchanged balance sends no request and counts as a success.
    if (oldVal == newVal) co_return Status::success;
    // This is `newVal - oldVal`, in wrapping arithmetic because overflow of a plain signed
    // subtraction is undefined. Going from 100 to 70 sends `coin_amount` 100 and `change_coin`
    // -30.
    const std::int64_t change = WrappingAdd(newVal, WrappingMultiply(oldVal, -1));
    co_return ServerAnswers::StatusOf(co_await SendAsUser(
        "coin/save",
        {{"coin_code", name}, {"coin_amount", std::to_string(oldVal)}, {"change_coin", std::to_string(change)}}));
}

}  // namespace redoubt
