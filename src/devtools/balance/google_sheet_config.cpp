/*
 * Turns the settings that a developer keeps in a JSON file into the requests that SheetClient
 * sends. Load fills the struct, and the request builders then take an address template from it,
 * put in the spreadsheet's id and, where needed, a range, and pair it with the HTTP method.
 * SheetClient::Send adds the headers and the JSON body later, while the token request brings its
 * own form body.
 */
#include "devtools/balance/google_sheet_config.h"

#include "engine/core/composite_format.h"
#include "engine/core/log.h"
#include "framework/json/json.h"
#include "framework/utils/files.h"

namespace redoubt {

GoogleSheetConfig GoogleSheetConfig::Load() {
    // A missing file is an ordinary case, so it is not logged here; SheetClient::Send reports it
    // when a request is tried.
    if (!StaticUtils::CheckFileExist(fileName)) return {};
    try {
        return StaticUtils::CastJsonValue<GoogleSheetConfig>(ParseJson(StaticUtils::ReadTextFile(fileName)));
    } catch (const std::exception&) {
        // The parser's message quotes the text, which holds secrets.
        Log::Error("[SHEET] {} cannot be read as a JSON object of texts", StaticUtils::GetAbsolutePath(fileName));
        return {};
    }
}

// The true case spans the configured range, for reading and clearing alike. A write names just the
// top left cell, and its rows spread from there: "dev_log" gives "dev_log!A1".
std::string GoogleSheetConfig::GetRange(const std::string& nameSheet, bool isClearSheet) const {
    return Http::UrlEncode(nameSheet) + "!" + (isClearSheet ? Http::UrlEncode(rangeClearSheet) : "A1");
}

HttpRequest GoogleSheetConfig::GenerateUrl(const std::string& url, HttpMethod method, const std::string& range) const {
    return {.url = CompositeFormat(url, SpreadsheetId, range), .method = method};
}

HttpRequest GoogleSheetConfig::GetUrlGetToken() const {
    return HttpRequest::Form(urlGetToken, {{"client_id", clientId},
                                           {"client_secret", clientSecret},
                                           {"refresh_token", refreshToken},
                                           {"grant_type", "refresh_token"}});
}

HttpRequest GoogleSheetConfig::GetUrlAllNameSheet() const {
    return GenerateUrl(urlGetNameSheet, HttpMethod::Get);
}

HttpRequest GoogleSheetConfig::GetUrlCreateSheet() const {
    return GenerateUrl(urlCreateSheet, HttpMethod::Post);
}

HttpRequest GoogleSheetConfig::GetUrlGetData(const std::string& nameSheet) const {
    return GenerateUrl(urlGetData, HttpMethod::Get, GetRange(nameSheet, true));
}

HttpRequest GoogleSheetConfig::GetUrlClearData(const std::string& nameSheet) const {
    return GenerateUrl(urlClearData, HttpMethod::Post, GetRange(nameSheet, true));
}

HttpRequest GoogleSheetConfig::GetUrlSaveData(const std::string& nameSheet, bool isAppead) const {
    const std::string range = GetRange(nameSheet, false);
    return isAppead ? GenerateUrl(urlSaveData, HttpMethod::Post, range)
                    : GenerateUrl(urlSaveData_PUT, HttpMethod::Put, range);
}

std::string GoogleSheetConfig::GetLink(int sheetId) const {
    // The sheet's id goes in twice: sheet 7 ends in "edit?gid=7#gid=7".
    return fmt::format("{0}/spreadsheets/d/{1}/edit?gid={2}#gid={2}", urlDocument, SpreadsheetId, sheetId);
}

}  // namespace redoubt
