/*
 * Lists the supported languages as a grid of buttons, each captioned in its own language, and
 * switches the game to the one pressed. PopupLanguage::Start makes one ItemLangPresenter for each
 * language and scrolls to the current one. The entries share the `language` observable in
 * SettingModel: a press sets it, and each entry follows it to show whether it is selected. The
 * popup closes through the callback that it gives to each entry.
 */
#include "menu/account/popup_language.h"

#include "engine/core/log.h"
#include "framework/localization/localization_config.h"
#include "framework/localization/localization_controller.h"
#include "framework/scroll/auto_scroll_view.h"
#include "player/models/setting_model.h"
#include "widgets/kit.h"

namespace redoubt {

// A language added to the supported list needs a case here too: PopupLanguage::Start calls Fail on
// an empty name.
std::string LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Korean: return "한국어";
        case SystemLanguage::Japanese: return "日本語";
        case SystemLanguage::French: return "Français";
        case SystemLanguage::German: return "Deutsch";
        case SystemLanguage::Spanish: return "Español";
        case SystemLanguage::Vietnamese: return "Tiếng Việt";
        case SystemLanguage::ChineseSimplified: return "中文（简体）";
        case SystemLanguage::ChineseTraditional: return "中文（繁體）";
        case SystemLanguage::Russian: return "Русский";
        case SystemLanguage::Turkish: return "Türkçe";
        case SystemLanguage::Indonesian: return "Indonesia";
        case SystemLanguage::Hindi: return "हिन्दी";
        case SystemLanguage::Italian: return "Italiano";
        case SystemLanguage::Portuguese: return "Português";
        case SystemLanguage::Thai: return "ประเทศไทย";
        default: return {};
    }
}

View ItemLangPresenter::Build() {
    return TonedButton(Tone::slate, Value({}, TextStyle::Button).BIND(txt)).BIND(btnPress);
}

void ItemLangPresenter::SetData(SystemLanguage language, const std::string& text, std::function<void()> callBack) {
    GetNode().name = "btn" + EnumName(language);
    txt->SetText(text);
    // The highlight comes from the saved setting and not from the click, so the old entry loses it
    // when another language is set.
    Subscribe(GetPlayerModel<SettingModel>().language,
              [this, language](SystemLanguage saved) { ShowSelected(saved == language); });
    Subscribe(btnPress->onClick, [language, callBack = std::move(callBack)] {
        // The texts are requested before `language` changes, so the load comes ahead of whatever
        // reacts to the new value. The callback is last because it closes the popup that holds
        // this button.
        LocalizationController::instance->LoadLocalizationData(language);
        auto& settings = GetPlayerModel<SettingModel>();
        settings.language.Set(language);
        settings.Save();
        callBack();
    });
}

void ItemLangPresenter::ShowSelected(bool isSelected) {
    SetTone(*btnPress, isSelected ? Tone::amber : Tone::slate);
    txt->color = isSelected ? Color::Black() : Color::White();
    // Black text on amber goes without an outline. A default TextPaint supplies the normal outline
    // again when the entry is deselected.
    txt->outlineColor = isSelected ? Color::Clear() : TextPaint{}.outlineColor;
}

View PopupLanguage::Build() {
    const View list = ScrollDown(Grid(4, Gap::Small).BIND(parent)).With<AutoScrollViewVer>().BIND(autoScrollView);
    return Dialog("uitext_settings_language", Well(list), {.width = 1600, .closeOnOutside = true});
}

void PopupLanguage::Start() {
    constexpr float delay = 0.2f, timeRun = 0.2f;
    BasePopup::Start();
    int current = 0;
    for (const SystemLanguage language : LocalizationConfig::instance().GetSupportedLanguages()) {
        const std::string name = LanguageName(language);
        if (name.empty()) Fail("language {0} not text display", EnumName(language));
        // Read before the entry is added, so the child count equals its index: with two entries in
        // place, the third gets 2. If no language matches, the list scrolls to index 0.
        if (language == GetPlayerModel<SettingModel>().language.Get()) current = parent->ChildCount();
        ItemLangPresenter& entry = AddItem<ItemLangPresenter>(*parent);
        entry.SetData(language, name, [this] { ClosePopup(); });
        autoScrollView->listItems.emplace_back(entry.GetNode());
    }
    // Called after the loop, since the scroll view needs `listItems` filled to find the entry at
    // `current`.
    autoScrollView->Scroll(current, delay, timeRun).Forget();
}

}  // namespace redoubt
