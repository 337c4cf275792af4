/*
 * Drives the sheet client, and the popups over it, against an HTTP server in the same process,
 * then compares the raw requests, the popups and the log with what is expected. The fixture points
 * the game's settings file at that server before it restarts the game, so the game's start already
 * fetches a token and the list of sheets. Handler threads and the test share the recorded requests
 * under a mutex. When a test ends, its log must hold no line with "hush", a word that the secrets
 * and the tokens all contain.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "devtools/balance/popup_add_data_to_gg_sheet.h"
#include "devtools/dev_game.h"
#include "devtools/log_controller.h"
#include "engine/platform/clipboard.h"
#include "framework/json/json.h"
#include "framework/utils/files.h"
#include "player/controllers/time_menu_controller.h"

namespace redoubt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A spreadsheet service on the loopback address. It refuses any request without its latest token.
class SheetService {
public:
    SheetService() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // Held while the request is answered too, since Answer reads and raises the token
            // count.
            const std::scoped_lock lock(mutex);
            // The target is the address as sent, still percent-encoded, while Answer matches on
            // the decoded path.
            requests.push_back(request.method + " " + request.target + " " + request.body);
            response.status = Answer(request, response.body);
        };
        server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
        // The system picks a free port here, before the thread starts, because Settings needs the
        // number for its addresses.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return. The listener, declared last, is then destroyed
    // first and joins its thread while the server, the mutex and the list still exist.
    ~SheetService() { server.stop(); }

    GoogleSheetConfig Settings() const {
        // In the addresses {0} becomes the spreadsheet id and {1} the sheet with its range. The
        // ampersand in the client secret must reach the token request as %26, or it would split
        // the form field.
        return {.SpreadsheetId = "book",
                .clientId = "me",
                .clientSecret = "hush&1",
                .refreshToken = "hush2",
                .rangeClearSheet = "A1:Z99",
                .urlGetToken = host + "/token",
                .urlClearData = host + "/{0}/clear/{1}",
                .urlCreateSheet = host + "/{0}/batch",
                .urlGetData = host + "/{0}/values/{1}",
                .urlGetNameSheet = host + "/{0}",
                .urlSaveData_PUT = host + "/{0}/values/{1}",
                .urlDocument = "https://sheets.example"};
    }

    /// "METHOD target body" of each, since the last call.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(mutex);
        return std::exchange(requests, {});
    }

    // Set by the test thread without the mutex while a handler may read it, hence atomic.
    std::atomic<bool> refusesNewSheets = false;

private:
    // Returns the status and fills the body. A token request raises the number, so once
    // hush-token2 is given out, a request that still carries hush-token1 gets 401.
    int Answer(const httplib::Request& request, std::string& body) {
        if (request.path == "/token") {
            body = fmt::format(R"({{"access_token": "hush-token{}", "expires_in": 3599}})", ++tokens);
        } else if (request.get_header_value("Authorization") != fmt::format("Bearer hush-token{}", tokens) ||
                   request.get_header_value("Content-Type") != "application/json") {
            return 401;
        } else if (request.path == "/book") {
            // The title joins user, table and platform. Because it is listed, ann can save and
            // read without a sheet being added first.
            body = R"({"sheets": [{"properties": {"sheetId": 5, "title": "ann_LogBlanceMode_Android"}}]})";
        } else if (request.path == "/book/batch") {
            if (refusesNewSheets) return 403;
            // The sheet asked for goes back with an id, 77, which must turn up in the link shown.
            Json added = ParseJson(request.body)["requests"][0];
            added["addSheet"]["properties"]["sheetId"] = 77;
            body = R"({"replies": [)" + added.dump() + "]}";
        } else {
            body = R"({"values": [["a", "b"], ["1"]]})";
        }
        return 200;
    }

    std::mutex mutex;
    std::vector<std::string> requests;
    int tokens = 0;
    std::string host;
    httplib::Server server;
    std::jthread listener;
};

class Sheets : public testing::Test {
protected:
    Sheets() {
        // Both files must be in place before the restart, as the restarted game sends its first
        // requests from these settings.
        StaticUtils::WriteTextFile(GoogleSheetConfig::fileName, StaticUtils::JsonSerialize(service.Settings()));
        StaticUtils::WriteTextFile("LogDatas/LogBlanceMode.csv", "Stage,Wave,a,b,c,d\n3,2,-4,1,Fail,0\n3,3,0,0,,\n");
        game.Restart();
        // A listener lasts until its game ends, so recording has to begin after the restart.
        log = RecordLog();
        SettleInMenu(game);
        atStart = service.TakeRequests();
    }
    ~Sheets() override { EXPECT_THAT(*log, Not(Contains(HasSubstr("hush")))); }

    static SheetClient& Client() { return LogController::instance->sheets; }

    template <class T>
    T Await(Task<T> task) {
        game.Until([&] { return task.IsDone(); }, "the service to answer");
        return task.Result();
    }

    // Declared before the game and so destroyed after it, which leaves the service able to answer
    // while the game shuts down.
    SheetService service;
    GameDriver game{{}, withDevTools};
    std::shared_ptr<std::vector<std::string>> log;
    std::vector<std::string> atStart;
};

TEST_F(Sheets, TheLogIsUploadedToANewSheetWhoseLinkIsShown) {
    EXPECT_THAT(atStart, ElementsAre("POST /token client_id=me&client_secret=hush%261&refresh_token=hush2&"
                                     "grant_type=refresh_token",
                                     "GET /book "));
    // No listed title begins with this name, so a sheet is added first. Its slash and question
    // mark stay as they are in the JSON title but must be escaped in the address, where they would
    // end the path segment.
    Client().userName = "../b?b";
    OpenCheats(game, "btnCheatBalance");
    game.Tap("btnShareGGSheet");
    game.Tap("btnCopy");

    EXPECT_THAT(
        service.TakeRequests(),
        ElementsAre(
            R"(POST /book/batch {"requests":[{"addSheet":{"properties":{"title":"../b?b_LogBlanceMode_Android"}}}]})",
            "PUT /book/values/..%2Fb%3Fb_LogBlanceMode_Android!A1 "
            R"({"values":[["Stage","Wave","Hp_Deducted_1","Amount_Ad_1","Hp_Deducted_2","Amount_Ad_2"],)"
            R"(["3","2","-4","1","Fail","0"],["3","3","0","0","",""]]})"));
    EXPECT_EQ(Clipboard::Text(), "https://sheets.example/spreadsheets/d/book/edit?gid=77#gid=77");
    EXPECT_EQ(game.TextOf("txtUrl"), Clipboard::Text());
}

TEST_F(Sheets, ATokenServesForFortyFiveMinutes) {
    Client().userName = "ann";
    const auto saveAfter = [this](double minutes) {
        // The shifts add up: the saves come 44 and then 46 minutes after the start, on either side
        // of the 45 that a token serves.
        TimeMenuController::SetTimeFromAPI(TimeMenuController::UtcNowNoCheatTime().AddMinutes(minutes));
        EXPECT_TRUE(Await(Client().SaveDataGGSheet("LogBlanceMode", {"1"})));
        return service.TakeRequests();
    };
    EXPECT_THAT(saveAfter(44), ElementsAre(StartsWith("PUT")));
    EXPECT_THAT(saveAfter(2), ElementsAre(StartsWith("POST /token"), StartsWith("PUT")));
}

TEST_F(Sheets, OnlyAListedSheetIsReadOrCleared) {
    Client().userName = "ann";
    EXPECT_EQ(Await(Client().GetDataSheet("other")), std::nullopt);
    // Clearing an unlisted sheet counts as success yet sends nothing, as the two requests at the
    // end show.
    EXPECT_TRUE(Await(Client().ClearGoogleSheet("other")));
    EXPECT_EQ(Await(Client().GetDataSheet("LogBlanceMode")), (SheetClient::Rows{{"a", "b"}, {"1"}}));
    EXPECT_TRUE(Await(Client().ClearGoogleSheet("LogBlanceMode")));
    EXPECT_THAT(service.TakeRequests(), ElementsAre("GET /book/values/ann_LogBlanceMode_Android!A1%3AZ99 ",
                                                    "POST /book/clear/ann_LogBlanceMode_Android!A1%3AZ99 "));
}

TEST_F(Sheets, AnUploadThatFailsOrThrowsSaysSoAndCloses) {
    OpenCheats(game, "btnCheatBalance");
    const auto expectFailure = [this](const std::string& logged) {
        game.Tap("btnShareGGSheet");
        game.Expect("Save data to Google Sheet failed!");
        game.UntilGone("PopupAddDataToGGSheet");
        game.Wait(3);
        EXPECT_THAT(*log, Contains(HasSubstr(logged)));
    };
    service.refusesNewSheets = true;
    expectFailure("createSheet: HTTP status 403");
    // An unclosed brace is no valid format string, so this upload fails by an exception rather
    // than by a status.
    Client().ggCfg.urlCreateSheet = "{";
    expectFailure("was not saved");
}

TEST_F(Sheets, TheIdFormRefusesAnIdThatHasASheet) {
    bool isAccepted = false;
    PopupManager::OpenPopup<PopupAddDataToGGSheet>().SetDataInputUserName([&] { isAccepted = true; });
    EnterText(game, "inputId", "ann");
    game.Tap("btnSave");
    game.Expect("This ID exists, please choose another ID");
    EXPECT_FALSE(isAccepted);

    // Differs from the listed ann by case alone, which is enough to be accepted.
    EnterText(game, "inputId", "Ann");
    game.Tap("btnSave");
    game.UntilGone("PopupAddDataToGGSheet");
    EXPECT_TRUE(isAccepted);
}

TEST_F(Sheets, MalformedSettingsAreReportedWithoutTheirText) {
    // The text breaks off inside the secret, so a parse error that quoted its input would put
    // "hush" in the log and fail the fixture's last check.
    StaticUtils::WriteTextFile(GoogleSheetConfig::fileName, R"({"clientSecret": "hush)");
    EXPECT_FALSE(GoogleSheetConfig::Load().IsSet());
    EXPECT_THAT(*log, Contains(HasSubstr(GoogleSheetConfig::fileName)));
}

}  // namespace
}  // namespace redoubt
