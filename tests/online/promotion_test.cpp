/*
 * Tests the promotion of other games on two levels: the readers of its lists, fed with JSON built
 * here, and the page itself over several starts against a test server. One start fills the picture
 * cache in the game's data folder and a later one judges it, so the tests plant files there
 * between starts and see which survive. Folder, server and game are declared in this order because
 * they are destroyed in reverse, and each relies on the one before it.
 */
#include <gmock/gmock.h>

#include "engine/core/whole_file.h"
#include "online/promotion/more_manager.h"
#include "online/standins/stand_in_config.h"
#include "online_game.h"

namespace redoubt {
namespace {

/// Each picture's address is its key, or `picture` where there is one.
Json GameList(const std::string& allow, const std::string& deny, const std::optional<std::string>& picture = {}) {
    Json list{{"DENY_APPID", "com.a|com.b"}, {"RATE", "30"}};
    for (const char* key : {"BG_IMG_URL_ROW", "BG_IMG_URL_COL", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"}) {
        list[key] = picture.value_or(key);
    }
    // Of these three, com.own is the asking game itself and the entry named empty is dropped as
    // well. That leaves com.other, so each case below offers one game or none.
    for (const char* package : {"com.other", "com.own", "empty"}) {
        list["PACKAGE"].push_back({{"AOS_PACKAGE", package},
                                   {"IMG_URL", picture.value_or("icon")},
                                   {"AOS_ALLOW_CONTRY_CODE", allow},
                                   {"AOS_DENY_CONTRY_CODE", deny}});
    }
    return list;
}

std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".png" || entry.path().extension() == ".webp") pictures.push_back(entry.path());
    }
    return pictures;
}

/// Starts the game again with a file that is no picture under `name` in the cache.
std::filesystem::path StartWithBrokenPicture(OnlineGame& game, const std::string& name) {
    // Written while the former start still stands, so the restart is the first to come upon it.
    const auto picture = game.DataFolder() / name;
    WriteWholeFile(picture, AsBytes("no picture"));
    game.Relaunch();
    game.Enter();
    return picture;
}

TEST(PromotionLists, OfferOtherGamesWhereTheirCountriesAllow) {
    struct Case {
        const char *country, *allow, *deny;
        std::size_t offered;
    };
    // An allow list decides alone: kr is offered although it is denied too. The words all and
    // empty are no list, so with them the deny list decides, and us is refused. The first two
    // letters count, in their case: jpn matches jp, but KR and k do not match kr. Without a
    // country, a real deny list refuses.
    for (const auto& [country, allow, deny, offered] : {Case{"kr", "kr|jp", "kr", 1},
                                                        {"jpn", "kr|jp", "", 1},
                                                        {"KR", "kr", "", 0},
                                                        {"k", "kr", "", 0},
                                                        {"us", "all", "cn|us", 0},
                                                        {"de", "empty", "cn|us", 1},
                                                        {"", "", "all", 1},
                                                        {"", "", "cn", 0}}) {
        const auto offer = ReadGameList(GameList(allow, deny).dump(), {.package = "com.own", .country = country});
        EXPECT_EQ(offer.value().games.size(), offered) << country << " " << allow << " " << deny;
        EXPECT_EQ(offer.value().viewRate, 30);
        EXPECT_EQ(offer.value().pageAddresses[0], "BG_IMG_URL_COL.png");
    }
    // The asking game itself stands in DENY_APPID, so there is no offer at all, which differs from
    // an offer with no games.
    EXPECT_FALSE(ReadGameList(GameList("", "").dump(), {.package = "com.b"}));
    // An app may be told that it has no list, directly or through its category, and that gives
    // nothing. A document without APPS is broken and throws.
    EXPECT_FALSE(FindGameList(R"({"APPS":{"a":"none!"}})", "a"));
    EXPECT_FALSE(FindGameList(R"({"APPS":{"a":"x"},"CATEGORYS":{"x":"none"}})", "a"));
    EXPECT_ANY_THROW(FindGameList("{}", "a"));
}

TEST(PromotionLists, CannotNameAFileOutsideTheCache) {
    // None of these ends in a usable file name: a foreign scheme, a parent folder, nothing,
    // backslashes that climb up, and an extension alone.
    for (const char* address :
         {"file:///etc/passwd", "http://host/..", "http://host/", "http://host/a\\..\\b.png", "http://host/.png"}) {
        EXPECT_ANY_THROW(PromotionCacheFile(address)) << address;
    }
}

TEST(MoreGames, ThePageComesFromTheSecondStartOnAndMendsItsCache) {
    const TemporaryFolder folder;
    TestServer server(folder.Path(), 100);
    OnlineGame game(server.Joined());
    game.Enter();

    // The start that meets a broken picture removes it and goes on to the menu without the page.
    const auto picture = StartWithBrokenPicture(game, "start.png");
    EXPECT_FALSE(exists(picture));

    WriteWholeFile(picture, {});
    game.Relaunch();
    // Set after the restart but before any frame runs, so this start sees the package as installed
    // and marks one of the twelve icons.
    StandInConfig::instance().installedPackages = {"com.quorvex.sample.gem"};
    game.UntilScene(MoreManager::sceneName);
    EXPECT_EQ(file_size(picture), 0u) << "an empty part of the page counts as cached";
    EXPECT_EQ(game.FindAll("imgIcon").size(), 12u);
    EXPECT_EQ(game.FindAll("imgGotIt").size(), 1u);
    game.Tap("moreBtns3");
    game.Tap("imgMore");
    EXPECT_THAT(game.openedUrls,
                testing::ElementsAre(testing::HasSubstr("?id=com.quorvex.sample."), testing::HasSubstr("developer")));
    game.Tap("imgStart");
    game.Enter();

    // A reload is no new start: Enter gets to the menu without a tap on the page.
    game.Reload();
    EXPECT_TRUE(MoreManager::Instance().IsMoreViewOk()) << "it is ready, but was shown in this start already";
}

TEST(MoreGames, AReloadInTheFirstStartShowsNoPage) {
    const TemporaryFolder folder;
    TestServer server(folder.Path(), 100);
    server.Inject({.action = "moregame/main.json", .body = "busy", .httpStatus = 503});
    OnlineGame game(server.Joined());
    game.Enter();
    EXPECT_FALSE(MoreManager::Instance().IsMoreViewOk());
    // The reload asks again and gets the lists this time. The page is then ready, yet Enter
    // reaches the menu without meeting it.
    game.Reload();
    EXPECT_TRUE(MoreManager::Instance().IsMoreViewOk());
}

TEST(MoreGames, TheShippedRateNeverShowsThePage) {
    OnlineGame game({.serverUrl = "local"});
    game.Enter();
    // A second start could show the page. Here neither that start nor the reload does, and not one
    // picture is fetched.
    game.Relaunch();
    game.Enter();
    game.Reload();
    EXPECT_THAT(PicturesIn(game.DataFolder()), testing::IsEmpty());
}

TEST(MoreGames, APictureThatDoesNotDecodeTakesNoneOfThePlayersFilesWithIt) {
    const TemporaryFolder folder;
    TestServer server(folder.Path(), 100);
    OnlineGame game(server.Joined());
    game.Enter();
    const auto preferences = game.DataFolder() / "preferences.txt";
    const Bytes stored = ReadWholeFile(preferences);

    // The picture's address ends in the name of the player's own file. The cache appends .png, so
    // what gets removed is preferences.txt.png, while preferences.txt must stay the same to the
    // byte.
    const std::string address = server.Joined().serverUrl + "/moregame/pictures/preferences.txt";
    server.Inject({.action = "moregame/strategy.json", .body = GameList("", "", address).dump()});
    EXPECT_FALSE(exists(StartWithBrokenPicture(game, "preferences.txt.png")));
    EXPECT_EQ(ReadWholeFile(preferences), stored);
}

}  // namespace
}  // namespace redoubt
