/*
 * Reads and writes a web spreadsheet through coroutines whose requests pass through Send, which
 * checks the settings, renews an old token and adds the headers; the token request alone goes
 * around it. The map allNameSheet, from titles to ids, steers the rest: whether a save must create
 * its sheet, whether a clear or a read sends anything, and which id the link gets. GetAllNameSheet
 * fills it and CreateNewSheet adds to it, so StartGoogle or a listing should come before the other
 * calls.
 */
#include "devtools/balance/sheet_client.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "framework/json/json.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

void LogGSheet(std::string_view topic, std::string_view error) {
    Log::Error("[SHEET] {}: {}", topic, error);
}

// A missing id counts as 0. A title that is already listed keeps the id it has.
void AddSheet(OrderedMap<std::string, int>& sheets, const Json& sheet) {
    const Json& properties = sheet.at("properties");
    sheets.try_emplace(properties.at("title").get<std::string>(), properties.value("sheetId", 0));
}

SheetClient::Rows ConvertListStringToArrayString(const std::vector<std::string>& lines) {
    SheetClient::Rows rows;
    for (const std::string& line : lines) rows.push_back(SplitText(line, ','));
    return rows;
}

}  // namespace

// The nickname is stored in userName, so a later change of nickname has no effect here until
// userName is emptied.
const std::string& SheetClient::GetUserName() {
    if (userName.empty()) userName = GetPlayerModel<SettingModel>().nickName.Get();
    return userName;
}

// User "dev7" and base name "log" give "dev7_log_Android". IsUserNameExist relies on the user's
// name standing before the first underscore.
std::string SheetClient::GetNameSheet(const std::string& nameSheet) {
    return GetUserName() + "_" + nameSheet + "_Android";
}

bool SheetClient::IsTokenExpired() const {
    return (TimeMenuController::UtcNowNoCheatTime() - time_create_token).TotalMinutes() > TIME_REFESHTOKEN;
}

// Does not go through Send, which would call it again and replace the form body. A failure leaves
// the old token and its time as they were, so the next Send finds the token still expired and asks
// again.
Task<> SheetClient::GetAccessToken() {
    const HttpResponse response = co_await Http::Send(ggCfg.GetUrlGetToken());
    if (!response.Succeeded()) co_return LogGSheet("accessToken", response.error);
    try {
        accessToken = ParseJson(response.body).at("access_token").get<std::string>();
        time_create_token = TimeMenuController::UtcNowNoCheatTime();
    } catch (const std::exception&) {
        // The parser's message could quote a token.
        LogGSheet("accessToken", "the answer holds no token");
    }
}

// The arguments are taken by value, because the coroutine can outlive the caller's temporaries
// while it waits.
Task<std::optional<std::string>> SheetClient::Send(HttpRequest request, std::string topic, std::string json) {
    if (!ggCfg.IsSet()) {
        LogGSheet(topic, fmt::format("the data folder has no {}", GoogleSheetConfig::fileName));
        co_return std::nullopt;
    }
    if (IsTokenExpired()) co_await GetAccessToken();
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + accessToken}};
    request.body = std::move(json);

    HttpResponse response = co_await Http::Send(std::move(request));
    if (response.Succeeded()) co_return std::move(response.body);
    LogGSheet(topic, response.error);
    co_return std::nullopt;
}

Task<> SheetClient::StartGoogle() {
    co_await GetAccessToken();
    co_await GetAllNameSheet();
}

Task<> SheetClient::GetAllNameSheet() {
    const auto answer = co_await Send(ggCfg.GetUrlAllNameSheet(), "nameSheet");
    if (!answer) co_return;
    // Looked up before the list is cleared, so an answer without sheets throws and leaves the
    // earlier list whole. It is a copy, since the parsed answer is a temporary that ends with this
    // statement.
    const Json sheets = ParseJson(*answer).at("sheets");
    allNameSheet.clear();
    for (const Json& sheet : sheets) AddSheet(allNameSheet, sheet);
}

Task<> SheetClient::CreateNewSheet(std::string nameSheet) {
    Json body;
    body["requests"][0]["addSheet"]["properties"]["title"] = GetNameSheet(nameSheet);
    const auto answer = co_await Send(ggCfg.GetUrlCreateSheet(), "createSheet", JsonText(body));
    if (!answer) co_return;
    try {
        const Json replies = ParseJson(*answer).at("replies");
        // The reply carries the new sheet's id, which saves a fresh listing.
        for (const Json& reply : replies) AddSheet(allNameSheet, reply.at("addSheet"));
    } catch (const std::exception& error) {
        LogGSheet("createSheet", error.what());
    }
}

Task<bool> SheetClient::SaveDataGGSheet(std::string nameSheet, std::vector<std::string> lines) {
    // Taken before the first wait, so that the write, the check and the link mean the same sheet
    // even if userName changes meanwhile.
    const std::string title = GetNameSheet(nameSheet);
    if (!IsExistSheet(nameSheet)) co_await CreateNewSheet(nameSheet);

    Json body;
    body["values"] = ConvertListStringToArrayString(lines);
    if (!co_await Send(ggCfg.GetUrlSaveData(title, false), "updateData", JsonText(body))) co_return false;
    if (!allNameSheet.contains(title)) {
        LogGSheet("updateData", title + " is not among the sheets");
        co_return false;
    }
    urlSheetSave = ggCfg.GetLink(allNameSheet.at(title));
    Log::Info("[URL SHEET SAVE] {}", urlSheetSave);
    co_return true;
}

Task<bool> SheetClient::ClearGoogleSheet(std::string nameSheet) {
    if (!IsExistSheet(nameSheet)) co_return true;
    co_return (co_await Send(ggCfg.GetUrlClearData(GetNameSheet(nameSheet)), "clearSheet")).has_value();
}

Task<std::optional<SheetClient::Rows>> SheetClient::GetDataSheet(std::string nameSheet) {
    if (!IsExistSheet(nameSheet)) co_return std::nullopt;
    const auto answer = co_await Send(ggCfg.GetUrlGetData(GetNameSheet(nameSheet)), "dataSheet");
    if (!answer) co_return std::nullopt;
    // An answer without values becomes a null value here, where at() would throw.
    co_return StaticUtils::CastJsonValue<std::optional<Rows>>(ParseJson(*answer).value("values", Json()));
}

Task<bool> SheetClient::IsUserNameExist() {
    co_await GetAllNameSheet();
    co_return std::ranges::any_of(
        allNameSheet, [this](const auto& sheet) { return SplitText(sheet.first, '_').front() == userName; });
}

}  // namespace redoubt
