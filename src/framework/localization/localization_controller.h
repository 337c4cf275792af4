#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/platform/system_language.h"
#include "engine/text/fonts.h"
#include "engine/ui/graphics/text.h"
#include "framework/common/scene_singleton.h"
#include "framework/localization/text_params.h"

namespace redoubt {

class LocalizedText;
class LocalizedLegacyText;

/// Holds the texts and the font of the current language.
class LocalizationController : public SceneSingleton<LocalizationController> {
public:
    using LocalizedParameter = redoubt::LocalizedParameter;
    using Texts = std::unordered_map<std::string, std::string>;

    /// Switches the texts and the font to a language; the labels follow once it is chosen (`ChosenLanguagePort`).
    /// If that fails, the current one stays whole.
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

    /// Give a label its key's text, formatted with its parameters; an empty key leaves it as it is. Throws as
    /// `Localize` does.
    static void SetupLocalizedText(LocalizedText& label);
    static void SetupLocalizedLegacyText(LocalizedLegacyText& label);
    /// Every label of one underlay colour shares one material, until the next font.
    void SetUnderlayColorForText(Text& label, Color color);

    FontSet fontAsset = FontSet::Latin;

private:
    struct ColorOrder {
        bool operator()(Color x, Color y) const { return std::tie(x.r, x.g, x.b, x.a) < std::tie(y.r, y.g, y.b, y.a); }
    };

    Texts dicLocalizationText;
    std::map<Color, std::shared_ptr<const FontMaterial>, ColorOrder> dicFontMaterial;
};

}  // namespace redoubt
