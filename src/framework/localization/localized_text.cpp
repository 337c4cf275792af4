/*
 * Keeps a label in step with its key, its parameters and the chosen language. Setters store their
 * values and then push the text through the virtual `SetupLocalizedText`; the subscription made in
 * `Start` leads there too, by way of `FollowLanguage`.
 */
#include "framework/localization/localized_text.h"

#include "engine/core/global.h"
#include "framework/localization/chosen_language.h"
#include "framework/localization/localization_controller.h"

namespace redoubt {

const Observable<SystemLanguage>& ChosenLanguage() {
    // Static, because the caller gets a reference that must outlive this call.
    static Global<Observable<SystemLanguage>> none;
    return Port<ChosenLanguagePort>::IsConnected() ? Port<ChosenLanguagePort>::Get().language() : *none;
}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    SetupLocalizedText();
}

void LocalizedText::SetParameters(TextParams newParameters) {
    parameters = std::move(newParameters);
    SetupLocalizedText();
}

void LocalizedText::SetKeyAndParameters(std::string newKey, TextParams newParameters) {
    // Stored before `SetKey`, which formats at once and would otherwise fill the new text with the
    // old parameters.
    parameters = std::move(newParameters);
    SetKey(std::move(newKey));
}

void LocalizedText::Start() {
    Subscribe(ChosenLanguage(), [this](SystemLanguage) { FollowLanguage(); });
}

void LocalizedText::SetupLocalizedText() {
    LocalizationController::SetupLocalizedText(*this);
}

void LocalizedLegacyText::SetupLocalizedText() {
    LocalizationController::SetupLocalizedLegacyText(*this);
}

void LocalizedText::FollowLanguage() {
    label().EditFormat().fontSet = LocalizationController::instance->fontAsset;
    SetupLocalizedText();
    // Requested with each language, since loading one empties the controller's materials.
    LocalizationController::instance->SetUnderlayColorForText(label(), underlayColor);
}

}  // namespace redoubt
