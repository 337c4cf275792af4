#pragma once

#include "engine/platform/system_language.h"
#include "player/models/base_player_model.h"
#include "player/ports/server_status.h"

#include <string>

namespace redoubt {

/// The player's preferences, name and login.
class SettingModel final : public BasePlayerModel {
public:
    static constexpr std::string_view className = "SettingModel";

    Observable<SystemLanguage> language;
    Observable<float> musicVolume{1};
    Observable<float> soundVolume{1};
    Observable<bool> isEnableVfxRx{true};
    Observable<bool> notice{true};
    Observable<bool> noticeNight{true};

    Observable<std::string> nickName;
    bool isChangeNameFirstTime = false;  ///< The player has chosen a name at least once.
    bool isFirstTimePlay = true;
    bool isReviewShowed = false;

    bool needToLogin = false;  ///< The start-up logs in to the game server.
    ServerAPIResponseStatus lastLoginStatus{};
    std::string UID;

    // Only part of the layout.
    Observable<bool> isCompleteTutorial;
    Observable<bool> isCompleteTutorialGameplay;
    bool storedFlagV9 = false;

    /// The name of a player who has not chosen one: letters only.
    static std::string RandomNickName();

    int ModelVersion() const override { return 10; }
    void ReadOrWrite(IFileStream& stream, int version) override;
    void OnModelInitializing() override;
};
BOOST_DESCRIBE_STRUCT(SettingModel, (),
                      (language, musicVolume, soundVolume, isEnableVfxRx, notice, noticeNight, nickName,
                       isChangeNameFirstTime, isFirstTimePlay, isReviewShowed, needToLogin, lastLoginStatus, UID,
                       isCompleteTutorial, isCompleteTutorialGameplay, storedFlagV9))

}  // namespace redoubt
