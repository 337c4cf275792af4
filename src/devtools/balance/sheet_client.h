#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/balance/google_sheet_config.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace redoubt {

/// Keeps tables in one spreadsheet on the web, on a sheet for each developer and base name.
///
/// A request that fails is logged, and changes nothing. What throws is an address with a stray brace, and a listing or
/// a reading whose answer makes no sense.
class SheetClient : public Object {
public:
    using Rows = std::vector<std::vector<std::string>>;

    /// The minutes for which an access token is used.
    static constexpr int TIME_REFESHTOKEN = 45;

    /// Fetches a token and the list of sheets.
    Task<> StartGoogle();
    Task<> GetAllNameSheet();
    Task<> CreateNewSheet(std::string nameSheet);
    /// Writes comma-separated lines over the sheet, which is made if need be, and sets `urlSheetSave`.
    Task<bool> SaveDataGGSheet(std::string nameSheet, std::vector<std::string> lines);
    /// A sheet that is not listed counts as cleared, and has no data.
    Task<bool> ClearGoogleSheet(std::string nameSheet);
    Task<std::optional<Rows>> GetDataSheet(std::string nameSheet);
    /// Whether, by a fresh listing, any sheet is this user's.
    Task<bool> IsUserNameExist();

    /// The player's nickname, unless another has been set.
    const std::string& GetUserName();
    /// The title of this user's sheet of that base name.
    std::string GetNameSheet(const std::string& nameSheet);
    /// By the last listing and the sheets made since.
    bool IsExistSheet(const std::string& nameSheet) { return allNameSheet.contains(GetNameSheet(nameSheet)); }

    GoogleSheetConfig ggCfg;
    std::string userName;
    /// The link to the sheet that was last saved.
    std::string urlSheetSave;

private:
    bool IsTokenExpired() const;
    Task<> GetAccessToken();
    /// Sends it with the token. Yields the answer's text, or nothing once a failure is logged under `topic`.
    Task<std::optional<std::string>> Send(HttpRequest request, std::string topic, std::string json = {});

    std::string accessToken;
    DateTime time_create_token;
    /// Each title's sheet id.
    OrderedMap<std::string, int> allNameSheet;
};

}  // namespace redoubt
