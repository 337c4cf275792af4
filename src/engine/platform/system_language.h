#pragma once

#include <boost/describe/enum.hpp>
#include <string_view>

namespace redoubt {

/// Saves and the server hold these numbers: add languages at the end only.
enum class SystemLanguage {
    Unknown = 0,
    English = 10,
    Korean,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
    Turkish,
    Indonesian,
    Vietnamese,
    Thai,
    Hindi,
    Arabic,
    Dutch,
    Polish,
    Ukrainian,
};
BOOST_DESCRIBE_ENUM(SystemLanguage, Unknown, English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional,
                    French, German, Spanish, Italian, Portuguese, Russian, Turkish, Indonesian, Vietnamese, Thai, Hindi,
                    Arabic, Dutch, Polish, Ukrainian)

/// The language of a locale name such as "ko_KR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace redoubt
