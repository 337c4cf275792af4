/*
 * Loads one language's texts and font, and turns keys into finished strings for labels. A table of
 * keys and a table of texts are matched by position into a map, which the static lookups read
 * through the scene's instance, so a language must be loaded before a key can be found. A
 * parameter that is itself a localised text goes back through the same formatter, to whatever
 * depth the parameters nest.
 */
#include "framework/localization/localization_controller.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "framework/assets/asset_manager.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localized_text.h"

namespace redoubt {
namespace {

FontSet LabelFontOf(SystemLanguage language) {
    switch (LocalizationConfig::instance().GetCharSetByLanguage(language)) {
        case CharacterSetType::Korean: return FontSet::Korean;
        case CharacterSetType::Japanese: return FontSet::Japanese;
        case CharacterSetType::Hindi: return FontSet::Hindi;
        case CharacterSetType::Thai: return FontSet::Thai;
        case CharacterSetType::Chinese:
            return language == SystemLanguage::ChineseTraditional ? FontSet::ChineseTraditional
                                                                  : FontSet::ChineseSimplified;
        // Sets without a font of their own, such as `NumSet`, end here too.
        default: return language == SystemLanguage::Vietnamese ? FontSet::Vietnamese : FontSet::Latin;
    }
}

std::string FormatText(const std::string& key, const TextParams& parameters, std::string_view errorTag) {
    const std::string& text = LocalizationController::GetLocalizationText(key);
    // Without parameters the text is returned untouched, so a "{0}" in it shows as it stands.
    if (parameters.empty()) return text;
    // Resolving is inside the `try` as well, so a `std::exception` from a nested text is reported
    // with the outer text and tag.
    try {
        FormatArgs arguments;
        for (const TextParam& parameter : parameters) arguments.push_back(parameter.Resolve());
        return CompositeFormat(text, std::span<const FormatArg>(arguments));
    } catch (const std::exception&) {
        Fail("[{}] format string fail, str={} nParams={}", errorTag, text, parameters.size());
    }
}

}  // namespace

std::string LocalizedParameter::ToString() const {
    return FormatText(key, parameters, "localize parameter");
}

FormatArg TextParam::Resolve() const {
    if (const auto* localized = std::get_if<LocalizedParameter>(&value)) return localized->ToString();
    return std::get<FormatArg>(value);
}

void LocalizationController::LoadLocalizationData(SystemLanguage language) {
    // Labels share ownership of their material, so emptying this map takes none away; it only
    // makes later requests build new ones.
    dicFontMaterial.clear();
    // The font waits in a local until the texts have been paired. A throw from either load
    // therefore leaves both the old texts and `fontAsset` in place.
    const FontSet font = AssetManager::LoadLabelFont("localization/font", EnumName(LabelFontOf(language)));
    dicLocalizationText = PairTables(ReadDataFile("_key"), ReadDataFile(EnumName(language)));
    fontAsset = font;
    Fonts::SetPreferred(font);
}

void LocalizationController::SetupLocalizedText(LocalizedText& label) {
    if (!label.Key().empty()) label.label().SetText(Localize(label.Key(), label.parameters));
}

void LocalizationController::SetupLocalizedLegacyText(LocalizedLegacyText& label) {
    SetupLocalizedText(label);
}

void LocalizationController::SetUnderlayColorForText(Text& label, Color color) {
    // A colour not seen before gets a null entry here, which the next line fills.
    std::shared_ptr<const FontMaterial>& shared = dicFontMaterial[color];
    if (!shared) shared = std::make_shared<const FontMaterial>(FontMaterial{.underlayColor = color});
    label.fontMaterial = shared;
}

// The reference points into the loaded map, and the next `LoadLocalizationData` replaces that map,
// so copy the text to keep it.
const std::string& LocalizationController::GetLocalizationText(const std::string& key) {
    const Texts& texts = instance->dicLocalizationText;
    const auto found = texts.find(key);
    if (found == texts.end()) Fail("[Localization] there's no key {}", key);
    return found->second;
}

std::string LocalizationController::Localize(const std::string& key, const TextParams& parameters) {
    return FormatText(key, parameters, "localize");
}

std::vector<std::string> LocalizationController::ReadDataFile(std::string_view filename) {
    return SplitTable(AssetManager::LoadText("localization/text", filename));
}

// Trailing NULs go first, so they add no empty entries: "a", NUL, "b", NUL, NUL is cut to "a",
// NUL, "b" and gives two.
std::vector<std::string> LocalizationController::SplitTable(std::string_view table) {
    while (table.ends_with('\0')) table.remove_suffix(1);
    return SplitText(table, '\0');
}

LocalizationController::Texts LocalizationController::PairTables(const std::vector<std::string>& keys,
                                                                 const std::vector<std::string>& texts) {
    // Surplus texts are ignored: 4 texts for 3 keys pair the first 3. Fewer texts than keys would
    // make the loop read past the end.
    if (texts.size() < keys.size()) Fail("[Localization] {} texts for {} keys", texts.size(), keys.size());
    Texts paired;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!paired.emplace(keys[i], texts[i]).second) Fail("[Localization] the key {} is repeated", keys[i]);
    }
    return paired;
}

}  // namespace redoubt
