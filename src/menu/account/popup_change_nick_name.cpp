/*
 * Runs a nickname change from the typed text to the saved setting. Start shows either the free or
 * the paid button and hands the field's text to TryChange, which goes on only if IsCanChangeName
 * accepts it. The local checks come first there, and the server is asked last, and only for a
 * player who is logged in. Gold is taken, or the free change recorded, after the name has passed.
 * `isCanPressChange` is false while the server is asked, and so blocks a second change as well as
 * closing the popup.
 */
#include "menu/account/popup_change_nick_name.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/log.h"
#include "engine/core/utf16.h"
#include "engine/text/character_classes.h"
#include "menu/shop/shop_views.h"
#include "online/analytics/firebase_controller.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/statistic_controller.h"
#include "player/models/setting_model.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

namespace {

using Status = ServerAPIResponseStatus;

// Used for the local comparison and for the server's answer, so the player reads the same message
// either way.
constexpr const char* sameNameKey = "uitext_change_name_input_same_current_nickname";
/// For a nickname, the server means by this code that it is the current one.
constexpr Status sameName = Status::leaderboard_invalid_id;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

// Minimum first, then maximum: the popup's description and the length refusal both take their
// parameters in this order.
TextParams LengthLimits() {
    return {General().min_length_character_name(), General().max_length_character_name()};
}

/// The toast is a plain one, since it may quote what the player typed.
bool Refuse(const std::string& key, const TextParams& parameters = {}) {
    // The result is false every time, so a check can tell the player and fail in one `co_return
    // Refuse(...)`.
    AudioController::PlaySound(AudioKey::denied);
    ToastManager::DisplayToast(key, parameters, false);
    return false;
}

/// A server that cannot be reached has no objection.
Task<Status> AskServer(std::string name) {
    try {
        co_return co_await ServerAPIController::instance->PostToChangeNickname(std::move(name));
    } catch (const std::exception& error) {
        Log::Error("[account] the nickname went unchecked: {}", error.what());
    }
    // Reached only after an exception. IsCanChangeName refuses just two statuses and this is
    // neither, so the change goes ahead.
    co_return Status::unknown_error;
}

void PayForChange() {
    const int cost = General().change_name_cost();
    // The split into free and paid gold is asked for before the cost is subtracted, and then goes
    // into the analytics event.
    const auto [freeUse, paidUse] = StatisticController::GetGoldUse(cost);
    CurrencyController::SubCurrencyGold(cost);
    FirebaseController::instance->LogEventMoneyUse({.freeUse = freeUse, .paidUse = paidUse, .reason = "ChangeName"});
}

}  // namespace

// Empty text gives false, so the length check has to catch an empty name.
bool PopupChangeNickName::IsContainsSpecialChar(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) {
        // Below U+00C0 only ASCII letters and digits pass, so a space, `_` or `©` (U+00A9) counts
        // as special. Surrogates are refused here, which rules out whatever needs two UTF-16
        // units, such as most emoji.
        if (unit >= 0xC0) return (unit >= 0xD800 && unit <= 0xDFFF) || IsSymbol(unit);
        return !(unit >= '0' && unit <= '9') && !(unit >= 'A' && unit <= 'Z') && !(unit >= 'a' && unit <= 'z');
    });
}

View PopupChangeNickName::Build() {
    const View change = PrimaryButton("uitext_change_name_button");
    const View paid = change.Add(PriceTag("gold", Value({}, TextStyle::Button).BIND(txtPrice)));
    const View field = Row(Gap::Medium, Glyph("pencil", 64), TextField("uitext_change_name_hint").BIND(txtName).Grow());
    return Dialog("uitext_change_name_title",
                  Column(Gap::Large, Card(field).Padding({28, 20, 20, 24}),
                         Label("uitext_change_name_description", TextStyle::Body, LengthLimits()).BIND(txtDes),
                         ButtonRow(Greyable(paid, uIGrayscaleBtnChange).BIND(btnChange),
                                   change.Add(Tag(LocalizeHelper::FREE_TEXT, Tone::amber)).BIND(btnFree))));
}

void PopupChangeNickName::Start() {
    BasePopup::Start();
    const auto& settings = GetPlayerModel<SettingModel>();
    // Exactly one of the two buttons is shown, depending on whether the free change is still open.
    btnFree->SetActive(!settings.isChangeNameFirstTime);
    btnChange->SetActive(settings.isChangeNameFirstTime);
    txtName->SetText(settings.nickName.Get());
    txtPrice->SetText(std::to_string(General().change_name_cost()));
    // This only greys the button. It can still be pressed, and TryChange then says that the gold
    // is short.
    Subscribe(CurrencyController::GetCurrencyGoldRx(),
              [this] { uIGrayscaleBtnChange->grayscale = IsEnoughGold() ? 0 : 1; });
    Subscribe(btnChange->onClick, [this] { TryChange(txtName->GetText(), true).Forget(); });
    Subscribe(btnFree->onClick, [this] { TryChange(txtName->GetText(), false).Forget(); });
}

bool PopupChangeNickName::IsEnoughGold() {
    // Gold equal to the cost is enough: 100 gold pays for a change that costs 100.
    return CurrencyController::GetCurrencyGold() >= General().change_name_cost();
}

Task<> PopupChangeNickName::TryChange(std::string name, bool isPaid) {
    if (!isCanPressChange) co_return;
    // Checked before the name, so a player who cannot pay causes no request to the server.
    if (isPaid && !IsEnoughGold()) co_return ToastManager::DisplayToast(LocalizeHelper::TEXT_INSUFFICIENT_GOLD);
    if (!co_await IsCanChangeName(name)) co_return;
    isPaid ? PayForChange() : SettingController::SetNickNameFirstTime();
    ChangeName(name);
}

Task<bool> PopupChangeNickName::IsCanChangeName(std::string name) {
    // Counted in UTF-16 units, not bytes: "Zoë" is 4 bytes in UTF-8 but has length 3. Both limits
    // are themselves allowed lengths.
    const auto length = static_cast<int>(Utf16Length(name));
    if (name == GetPlayerModel<SettingModel>().nickName.Get()) co_return Refuse(sameNameKey);
    if (length < General().min_length_character_name() || length > General().max_length_character_name())
        co_return Refuse("uitext_change_name_nickname_length", LengthLimits());
    if (IsContainsSpecialChar(name)) co_return Refuse("uitext_change_name_unsupported_character");
    if (!ServerAPIController::instance->LoggedInRx().Get()) co_return true;

    isCanPressChange = false;
    const Status answer = co_await AskServer(name);
    isCanPressChange = true;
    if (answer == Status::prohibited_words) co_return Refuse("uitext_msg_warning_profanity", {name});
    // Any other status lets the name through, including the `unknown_error` of a failed request.
    co_return answer != sameName || Refuse(sameNameKey);
}

void PopupChangeNickName::ChangeName(const std::string& name) {
    SettingController::ChangeNickName(name);
    ClosePopup();
}

}  // namespace redoubt
