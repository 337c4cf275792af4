#include "framework/localization/localized_text.h"

#include "framework/localization/localization_controller.h"

namespace redoubt {

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    SetupLocalizedText();
}

void LocalizedText::SetParameters(TextParams newParameters) {
    parameters = std::move(newParameters);
    SetupLocalizedText();
}

void LocalizedText::SetKeyAndParameters(std::string newKey, TextParams newParameters) {
    parameters = std::move(newParameters);
    SetKey(std::move(newKey));
}

void LocalizedText::Start() {
    Subscribe(LocalizationController::instance->onLanguageLoaded, [this] { FollowLanguage(); });
    FollowLanguage();
}

void LocalizedText::SetupLocalizedText() {
    if (!key.empty()) label().SetText(LocalizationController::Localize(key, parameters));
}

void LocalizedText::FollowLanguage() {
    label().EditFormat().fontSet = LocalizationController::instance->fontAsset;
    label().outlineColor = underlayColor;
    SetupLocalizedText();
}

}  // namespace redoubt
