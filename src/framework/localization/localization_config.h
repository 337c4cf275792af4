#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/system_language.h"

namespace redoubt {

enum class CharacterSetType { undefined = -1, Latin, Korean, Japanese, Chinese, NumSet, Hindi, Thai };
BOOST_DESCRIBE_ENUM(CharacterSetType, undefined, Latin, Korean, Japanese, Chinese, NumSet, Hindi, Thai)

/// Languages that share a font.
struct CharacterSetInfo {
    CharacterSetType setType = CharacterSetType::undefined;
    std::vector<SystemLanguage> languages;
};
BOOST_DESCRIBE_STRUCT(CharacterSetInfo, (), (setType, languages))

/// The languages that the player can choose, from content/settings.
struct LocalizationConfig {
    /// Reads the packaged file, each time.
    static LocalizationConfig instance();

    /// Null when there is none.
    const CharacterSetInfo* GetCharSetInfo(CharacterSetType setType) const;
    /// The first set that lists the language; throws when none does.
    CharacterSetType GetCharSetByLanguage(SystemLanguage language) const;
    CharacterSetType GetCharSetByLanguage(std::string_view languageName) const;
    /// Set by set, in the order listed.
    std::vector<SystemLanguage> GetSupportedLanguages() const;

    std::vector<CharacterSetInfo> listCharSetInfo;
};
BOOST_DESCRIBE_STRUCT(LocalizationConfig, (), (listCharSetInfo))

struct LocalizedSystemConfigItem {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string appName;
    std::string userTrackingUsageDescription;
};
BOOST_DESCRIBE_STRUCT(LocalizedSystemConfigItem, (), (language, appName, userTrackingUsageDescription))

/// What the system calls the application in each language, from content/settings.
struct LocalizedSystemConfig {
    /// Reads the packaged file, each time.
    static LocalizedSystemConfig instance();

    std::vector<LocalizedSystemConfigItem> data;
};
BOOST_DESCRIBE_STRUCT(LocalizedSystemConfig, (), (data))

}  // namespace redoubt
