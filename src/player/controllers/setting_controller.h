#pragma once

#include <string>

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
    static void UpdateEnableVfx(bool value);
};

}  // namespace redoubt
