/*
 * Saves the player's settings and picks the first language and nickname of a new profile.
 */
#include "player/models/setting_model.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/platform/application.h"
#include "framework/localization/localization_config.h"
#include "framework/stream/file_stream.h"
#include "framework/utils/text.h"
#include "player/models/records.h"

namespace redoubt {

std::string SettingModel::RandomNickName() {
    // The random name takes the full configured maximum length.
    const int length = ConfigManager::GetConfig<GeneralConfig>().max_length_character_name();
    return StaticUtils::RandomAnUID(length, false);
}

void SettingModel::ReadOrWrite(IFileStream& stream, int version) {
    CheckModelVersion(className, version, ModelVersion());
    stream.ReadOrWrite(language, musicVolume, soundVolume, isCompleteTutorial, isReviewShowed, notice, noticeNight);
    // Later versions only append fields, so an older file simply ends early: version 8 supplies
    // everything up to UID and leaves storedFlagV9 and isEnableVfxRx at the values they had.
    if (version >= 2) stream.ReadOrWrite(isCompleteTutorialGameplay);
    if (version >= 3) stream.ReadOrWrite(nickName);
    if (version >= 4) stream.ReadOrWrite(isChangeNameFirstTime);
    if (version >= 5) stream.ReadOrWrite(needToLogin);
    if (version >= 6) stream.ReadOrWrite(isFirstTimePlay);
    if (version >= 7) stream.ReadOrWrite(lastLoginStatus);
    if (version >= 8) stream.ReadOrWrite(UID);
    // Has to stay in the stream, as isEnableVfxRx comes after it from version 10 on.
    if (version >= 9) stream.ReadOrWrite(storedFlagV9);
    if (version >= 10) stream.ReadOrWrite(isEnableVfxRx);
}

void SettingModel::OnModelInitializing() {
    const SystemLanguage device = Application::Language();
    // A device language outside the supported list gives English.
    language.Set(Contains(LocalizationConfig::instance().GetSupportedLanguages(), device) ? device
                                                                                          : SystemLanguage::English);
    nickName.Set(RandomNickName());
}

}  // namespace redoubt
