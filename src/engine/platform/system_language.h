#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

namespace redoubt {

/// Saves and the server hold these numbers.
enum class SystemLanguage {
    Unknown = 0,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Unknown, English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese,
                    Russian, Spanish, Thai, Turkish, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi)

/// The language of a locale name such as "ko_KR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace redoubt
