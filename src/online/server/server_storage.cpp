#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "framework/json/json.h"
#include "online/server/server_api_controller.h"

namespace redoubt {
namespace {

using Status = ServerAPIResponseStatus;

/// Waits for every request, even after one has failed.
Task<Status> FirstRefusal(std::vector<Task<Status>> requests) {
    std::vector<Task<>> endings;
    for (const Task<Status>& request : requests) {
        endings.push_back([](Task<Status> awaited) -> Task<> { co_await awaited; }(request));
    }
    co_await WhenAll(std::move(endings));
    for (const Task<Status>& request : requests) {
        if (IsRefusal(request.Result())) co_return request.Result();
    }
    co_return Status::success;
}

/// The map that an answer holds under `field`; the server writes an empty one as an array.
/// No failure may read as "nothing stored", for callers then overwrite what is.
template <class Map>
Map StoredMap(Status status, const Json& answer, const char* field) {
    if (IsRefusal(status)) Fail("[server] reading {} failed, status={}", field, EnumName(status));
    if (!answer.contains(field) && !answer.contains("result_code")) Fail("[server] the answer has no {}", field);
    const Json stored = answer.value(field, Json());
    return stored.is_array() ? Map{} : StaticUtils::CastJsonValue<Map>(stored);
}

}  // namespace

Task<Status> ServerAPIController::UploadPlayerData(PlayerData dic) {
    RequireLogin();
    std::vector<Task<Status>> requests;
    for (const auto& [key, val] : dic) requests.push_back(UploadPlayerData(key, val));
    co_return co_await FirstRefusal(std::move(requests));
}

Task<Status> ServerAPIController::UploadPlayerData(std::string key, std::string val) {
    co_return StatusOf(co_await SendAsUser("game/save", {{"game_key", key}, {"game_data", val}}));
}

Task<ServerAPIController::PlayerData> ServerAPIController::DownloadPlayerData(std::vector<std::string> lKeys) {
    RequireLogin();
    const std::string answer = co_await SendAsUser("game/get", {{"game_key", JoinText(lKeys, ",")}});
    co_return StoredMap<PlayerData>(StatusOf(answer), ParseJson(answer), "game_data");
}

Task<ServerAPIController::Currencies> ServerAPIController::GetCurrency(std::vector<std::string> lCurrencies) {
    RequireLogin();
    const std::string answer = co_await SendAsUser("coin/get", {{"coin_code", JoinText(lCurrencies, ",")}});
    co_return StoredMap<Currencies>(StatusOf(answer), ParseJson(answer), "coin_data");
}

Task<Status> ServerAPIController::SaveCurrency(Currencies dicCurrencies) {
    std::vector<std::string> codes;
    for (const auto& [code, balance] : dicCurrencies) codes.push_back(code);
    Currencies onServer = co_await GetCurrency(std::move(codes));

    std::vector<Task<Status>> requests;
    for (const auto& [code, balance] : dicCurrencies) requests.push_back(SaveCurrency(code, onServer[code], balance));
    co_return co_await FirstRefusal(std::move(requests));
}

Task<Status> ServerAPIController::SaveCurrency(std::string name, std::int64_t oldVal, std::int64_t newVal) {
    if (oldVal == newVal) co_return Status::success;
    const std::int64_t change = WrappingAdd(newVal, WrappingMultiply(oldVal, -1));
    co_return StatusOf(co_await SendAsUser(
        "coin/save",
        {{"coin_code", name}, {"coin_amount", std::to_string(oldVal)}, {"change_coin", std::to_string(change)}}));
}

}  // namespace redoubt
