#pragma once

#include <string>
#include "player/ports/server_status.h"

namespace redoubt {

/// Changes the player's settings and saves them.
class SettingController {
public:
    /// Also pushes the name to the leaderboards, in the background.
    static void ChangeNickName(const std::string& nickName);
    static void SetNickNameFirstTime();
    static void FirstTimeLogin();
    /// Also remembers the server's current user id.
    static void SetNeedToLogin(bool value);
    static std::string GetUID();
    /// How the last login went. A login that went through takes the place of a deletion's mark, so that the next start
    /// keeps it.
    static void SetLastLoginStatus(ServerAPIResponseStatus status);
    static void UpdateEnableVfx(bool value);
};

}  // namespace redoubt
