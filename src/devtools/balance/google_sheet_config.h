#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/net/http.h"

namespace redoubt {

/// The addresses of the spreadsheet service, and a developer's credentials for it. They are never packaged: each
/// developer keeps them in a file of the data folder. In an address {0} is the spreadsheet's id and {1} the range.
struct GoogleSheetConfig {
    static constexpr const char* fileName = "GoogleSheetConfig.json";

    /// All empty when the file is missing or malformed.
    static GoogleSheetConfig Load();
    bool IsSet() const { return !urlGetToken.empty(); }

    /// Percent-encoded, for an address.
    std::string GetRange(const std::string& nameSheet, bool isClearSheet) const;

    /// Each is a request with its address and method. Only the first has a body yet.
    HttpRequest GetUrlGetToken() const;
    HttpRequest GetUrlAllNameSheet() const;
    HttpRequest GetUrlCreateSheet() const;
    HttpRequest GetUrlGetData(const std::string& nameSheet) const;
    HttpRequest GetUrlClearData(const std::string& nameSheet) const;
    /// Appends rows, or writes over them.
    HttpRequest GetUrlSaveData(const std::string& nameSheet, bool isAppead) const;

    /// What a browser opens.
    std::string GetLink(int sheetId) const;

    std::string SpreadsheetId;
    std::string clientId, clientSecret, refreshToken;
    std::string rangeClearSheet;
    std::string urlGetToken, urlSaveData, urlClearData, urlCreateSheet, urlGetData, urlGetNameSheet, urlSaveData_PUT;
    /// The scheme and host of the links.
    std::string urlDocument;

private:
    HttpRequest GenerateUrl(const std::string& url, HttpMethod method, const std::string& range = {}) const;
};
BOOST_DESCRIBE_STRUCT(GoogleSheetConfig, (),
                      (SpreadsheetId, clientId, clientSecret, refreshToken, rangeClearSheet, urlGetToken, urlSaveData,
                       urlClearData, urlCreateSheet, urlGetData, urlGetNameSheet, urlSaveData_PUT, urlDocument))

}  // namespace redoubt
