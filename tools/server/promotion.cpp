/*
 * Builds two JSON documents for a game client. MainList points an app at a category file, and
 * GameList describes the games on offer. The game list comes from a scan of the pictures directory
 * on each call, so adding a picture adds an entry. Both methods read the same rate.
 */
#include "promotion.h"

#include <set>

namespace redoubt::server {

Json Promotion::MainList(const std::string& baseUrl) const {
    // The value given to the app matches a key under CATEGORYS; at rate 0 it is "none", which
    // matches no key.
    return {{"APPS", {{appId, rate > 0 ? "strategy" : "none"}}},
            {"CATEGORYS", {{"strategy", baseUrl + "/moregame/strategy.json"}}}};
}

Json Promotion::GameList(const std::string& baseUrl) const {
    const std::string folder = baseUrl + "/moregame/pictures/";
    const std::string prefix = "game-";

    // Directory order is unspecified, so the set sorts the names and merges pictures that differ
    // only in extension.
    std::set<std::string> names;
    std::error_code noPictures;
    // With the error code, an unreadable directory gives an empty list rather than an exception.
    for (const auto& file : std::filesystem::directory_iterator(pictures, noPictures)) {
        if (const std::string name = file.path().stem(); name.starts_with(prefix)) names.insert(name);
    }
    Json games = Json::array();
    for (const std::string& name : names) {
        // The picture game-chess.png has the stem "game-chess", so its package ends in "chess" and
        // its image URL has no extension.
        games.push_back({{"AOS_PACKAGE", "com.quorvex.sample." + name.substr(prefix.size())},
                         {"iOS_APPID", "empty"},
                         {"AOS_ALLOW_CONTRY_CODE", "all"},
                         {"AOS_DENY_CONTRY_CODE", "empty"},
                         {"IOS_ALLOW_CONTRY_CODE", "all"},
                         {"IOS_DENY_CONTRY_CODE", "empty"},
                         {"IMG_URL", folder + name}});
    }
    return {{"DENY_APPID", "empty"},
            {"RATE", rate},
            {"BG_IMG_URL_ROW", folder + "background"},
            {"BG_IMG_URL_COL", folder + "background"},
            {"GOTIT_IMG_URL", folder + "got-it"},
            {"ICONBACK_IMG_URL", folder + "icon-back"},
            {"MORE_IMG_URL", folder + "more"},
            {"START_IMG_URL", folder + "start"},
            {"X_IMG_URL", folder + "close"},
            {"PACKAGE", games}};
}

}  // namespace redoubt::server
