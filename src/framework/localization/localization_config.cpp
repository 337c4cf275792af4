/*
 * Loads two packaged settings files into structs and answers lookups on the character sets by
 * scanning them in file order. Nothing is cached here, so each call of `instance` gives a separate
 * object that its caller owns.
 */
#include "framework/localization/localization_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/json/settings.h"

namespace redoubt {

LocalizationConfig LocalizationConfig::instance() {
    return ReadSettings<LocalizationConfig>("LocalizationConfig");
}

// The pointer leads into `listCharSetInfo`, so it lasts only while this config lives and that
// vector is unchanged. Keep the result of `instance()` in a variable before calling this.
const CharacterSetInfo* LocalizationConfig::GetCharSetInfo(CharacterSetType setType) const {
    const auto found = std::ranges::find(listCharSetInfo, setType, &CharacterSetInfo::setType);
    return found != listCharSetInfo.end() ? &*found : nullptr;
}

CharacterSetType LocalizationConfig::GetCharSetByLanguage(SystemLanguage language) const {
    for (const auto& [setType, languages] : listCharSetInfo) {
        if (std::ranges::count(languages, language) > 0) return setType;
    }
    Fail("[Localization] no character set lists the language {}", EnumName(language));
}

CharacterSetType LocalizationConfig::GetCharSetByLanguage(std::string_view languageName) const {
    return GetCharSetByLanguage(StaticUtils::StringToEnum<SystemLanguage>(languageName));
}

std::vector<SystemLanguage> LocalizationConfig::GetSupportedLanguages() const {
    std::vector<SystemLanguage> supported;
    // A language that two sets list appears twice.
    for (const auto& set : listCharSetInfo)
        supported.insert(supported.end(), set.languages.begin(), set.languages.end());
    return supported;
}

LocalizedSystemConfig LocalizedSystemConfig::instance() {
    return ReadSettings<LocalizedSystemConfig>("LocalizedSystemConfig");
}

}  // namespace redoubt
