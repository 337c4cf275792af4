/*
 * Turns a locale name into a language by looking it up in a fixed table, first match wins.
 */
#include "engine/platform/system_language.h"

#include <utility>

namespace redoubt {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // Order matters here: "zh_TW" also matches plain "zh" once its region is cut, so the regional
    // rows must come first.
    constexpr std::pair<std::string_view, SystemLanguage> names[] = {
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh", ChineseSimplified},
        {"en", English},
        {"C", English},
        {"POSIX", English},
        {"fr", French},
        {"de", German},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
        {"th", Thai},
        {"tr", Turkish},
        {"vi", Vietnamese},
        {"hi", Hindi},
    };
    // "ko_KR.UTF-8" gives "ko_KR" and then "ko". Without a separator the whole name is kept.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view withoutRegion = withRegion.substr(0, withRegion.find('_'));
    for (const auto& [name, language] : names) {
        if (name == withRegion || name == withoutRegion) return language;
    }
    return Unknown;
}

}  // namespace redoubt
