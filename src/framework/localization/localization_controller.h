#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/platform/system_language.h"
#include "engine/text/fonts.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/text_params.h"

namespace redoubt {

/// Holds the texts and the font of the current language.
class LocalizationController : public SceneSingleton<LocalizationController> {
public:
    using LocalizedParameter = redoubt::LocalizedParameter;
    using Texts = std::unordered_map<std::string, std::string>;

    /// Switches to a language, and every label with it. If that fails, the current one stays whole.
    void LoadLocalizationData(SystemLanguage language);

    /// Throws for a key that has no text.
    static const std::string& GetLocalizationText(const std::string& key);
    /// With its placeholders filled, if there are any parameters. Throws when they do not suit the text.
    static std::string Localize(const std::string& key, const TextParams& parameters = {});

    /// The entries of a packaged table, which NULs divide.
    static std::vector<std::string> ReadDataFile(std::string_view filename);
    static std::vector<std::string> SplitTable(std::string_view table);
    /// Throws when a key repeats or has no text.
    static Texts PairTables(const std::vector<std::string>& keys, const std::vector<std::string>& texts);

    FontSet fontAsset = FontSet::Latin;
    Signal<SystemLanguage> onLanguageLoaded;

private:
    Texts dicLocalizationText;
};

}  // namespace redoubt
