/*
 * Builds the settings screen and ties its controls to the player's settings and the login state.
 * Build lays out three panels, then Start connects them in groups: volumes, switches, language,
 * notifications, links and account. Most controls work in a loop: a click changes an observable in
 * SettingModel, and a subscription to that observable redraws the control, so a change made
 * elsewhere shows up here too. The account buttons follow the server controller's login state in
 * the same way.
 */
#include "menu/account/popup_settings.h"

#include "engine/platform/application.h"
#include "framework/localization/localization_config.h"
#include "menu/account/account_notices.h"
#include "menu/account/popup_cloud_save.h"
#include "menu/account/popup_delete_account.h"
#include "menu/account/popup_language.h"
#include "menu/shop/shop_views.h"
#include "online/ads/ad_controller.h"
#include "online/links/maker_labels.h"
#include "online/links/quorvex_static_utils.h"
#include "online/review/review_manager.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/models/setting_model.h"
#include "widgets/dialogs/popup_yes_no_ok.h"
#include "widgets/kit.h"
#include "widgets/ports/dialogs_port.h"

namespace redoubt {

namespace {

/// The captions of the cloud and delete buttons, which share a row.
constexpr float accountRowText = 30;

// Returns a reference to the model itself, so the observables taken from it below are the live
// ones and can be captured by reference.
SettingModel& Settings() {
    return GetPlayerModel<SettingModel>();
}

/// A button that looks like a switch, and says which way it stands.
class SwitchFace : public Component {
public:
    // The same knob is placed twice, once at each end of the caption. Follow shows one and hides
    // the other, which makes the knob seem to move.
    View Build() {
        const View knob = Icon("ui/kit/knob", 68);
        const View face =
            Row(Gap::None, knob.BIND(knobOff), Label({}, TextStyle::Small).BIND(txtState).Grow(), knob.BIND(knobOn));
        const View track = View().Background("ui/kit/pill").Fill(Insets::Sides(0, 12)).BIND(imgTrack);
        return Pressable(View().Add(track, face)).Size(180, Theme::touchSize);
    }

    // Only displays the setting. Changing it is left to whoever subscribes to the button's click,
    // so the face cannot disagree with the stored value.
    void Follow(const Observable<bool>& setting) {
        Subscribe(setting, [this](bool isOn) {
            txtState->SetKey(isOn ? "uitext_on" : "uitext_off");
            imgTrack->SetSprite(Sprite(isOn ? "ui/kit/switch_on" : "ui/kit/pill"));
            knobOn->SetActive(isOn);
            knobOff->SetActive(!isOn);
        });
    }

private:
    Ref<Image> imgTrack;
    Ref<LocalizedText> txtState;
    Ref<Node> knobOn, knobOff;
};

// The button must have been made with `Make<SwitchFace>()`, since the component is looked up on
// the button's own node.
void ShowSetting(const Button& button, const Observable<bool>& setting) {
    button.GetNode().Require<SwitchFace>().Follow(setting);
}

View SettingRow(const std::string& glyph, const std::string& key, const View& control) {
    return FormRow(Row(Gap::Medium, Glyph(glyph).Tint(Theme::accent), Label(key)), control).Grow();
}

std::string AppName() {
    const SystemLanguage language = Settings().language.Get();
    const auto names = LocalizedSystemConfig::instance().data;
    // `found` points into `names`, so `names` has to stay alive until the name has been copied
    // into the result.
    const auto found = std::ranges::find(names, language, &LocalizedSystemConfigItem::language);
    // English takes the product name even if the table has an English entry, and so does a
    // language that the table lacks. Any other language takes the name from its entry.
    return language == SystemLanguage::English || found == names.end() ? Application::Info().productName
                                                                       : found->appName;
}

}  // namespace

View PopupSettings::Build() {
    const View right = Column(Gap::Small, BuildAccountPanel().Grow(), BuildSupportPanel());
    const View panels = Row(Gap::Medium, BuildGamePanel().Grow(), right.Grow()).AlignItems(Align::Stretch);
    // The cheat button is built in any case but stays hidden unless the dialogs port reports that
    // there are cheat tools.
    return FullScreenDialog(
        "uitext_settings_title", Column(Gap::None, panels.Height(912)).Pack(Justify::Center),
        Row(Gap::Large, Make<PolicyEULA>(), Make<CopyrightText>(),
            IconButton("grid", Tone::violet).BIND(btnCheatTool).Hidden(!Dialogs().HasCheatTools())));
}

View PopupSettings::BuildGamePanel() {
    const View language =
        SmallButton(Tone::blue, Value({}, TextStyle::Small).TextSize(34).BIND(txtLanguage)).Width(340);
    return Panel(Column(Gap::Small, SectionTitle("uitext_settings_game"),
                        SettingRow("music", "uitext_settings_music", SliderBar().Width(460).BIND(sliderMusic)),
                        SettingRow("sound", "uitext_settings_sound", SliderBar().Width(460).BIND(sliderSound)),
                        SettingRow("sparkle", "uitext_settings_vfx", Make<SwitchFace>().BIND(btnVfx)),
                        SettingRow("bell", "uitext_settings_notice", Make<SwitchFace>().BIND(btnPushNoti)),
                        SettingRow("moon", "uitext_settings_notice_night",
                                   Greyable(Make<SwitchFace>(), grayscaleNotiNight).BIND(btnPushNotiNight)),
                        SettingRow("globe", "uitext_settings_language", language.BIND(btnLanguage))));
}

View PopupSettings::BuildAccountPanel() {
    const View status = Column(Gap::Small, Label({}).BIND(txtStatus), PlayerText({}, TextStyle::Note).BIND(txtUid));
    const View portrait = View().Add(Picture("ui/picture/soldier")).Width(220).AlignSelf(Align::Stretch);
    // Set at a size that the longest pair of captions fits, so that the two buttons never read at two sizes.
    const auto rowCaption = [](const char* key) { return Label(key, TextStyle::Button).TextSize(accountRowText); };
    // The login and logout buttons take the same place in the column: BindAccount shows one and
    // hides the other as the login state changes.
    return Panel(Column(
        Gap::Small, SectionTitle("uitext_settings_account"), Well(Row(Gap::Medium, portrait, status.Grow())).Grow(),
        GlyphButton(Tone::green, "login", "uitext_common_login").BIND(btnLoginGG),
        GlyphButton(Tone::slate, "login", "uitext_common_login").BIND(btnLoginiSO).Hidden(),
        GlyphButton(Tone::slate, "logout", Label({}, TextStyle::Button).BIND(txtLogin)).BIND(btnLogin),
        Row(Gap::Small,
            GlyphButton(Tone::blue, "cloud", rowCaption("uitext_account_cloud_title")).BIND(btnCloudSave).Grow(),
            GlyphButton(Tone::red, "trash", rowCaption("uitext_account_delete_title")).BIND(btnDeleteAcc).Grow())));
}

View PopupSettings::BuildSupportPanel() {
    const auto link = [](const char* glyph, const char* key) {
        return SmallButton(Tone::blue, Glyph(glyph, 48))
            .Add(Label(key, TextStyle::Small).TextSize(34))
            .Height(100)
            .Grow();
    };
    return Panel(Column(Gap::Small, SectionTitle("uitext_settings_about"),
                        Row(Gap::Small, link("star", "uitext_settings_rate").BIND(btnRate),
                            link("mail", "uitext_settings_support").BIND(btnCustomeService),
                            link("eye", "uitext_settings_privacy").BIND(btnGDPR),
                            link("link", "uitext_settings_community").BIND(btnFB).Hidden())));
}

void PopupSettings::Start() {
    BasePopup::Start();
    BindVolume(*sliderMusic, Settings().musicVolume);
    BindVolume(*sliderSound, Settings().soundVolume);
    ShowSetting(*btnVfx, Settings().isEnableVfxRx);
    // Asks for the opposite of the stored value. The switch itself is redrawn by the subscription
    // made in ShowSetting.
    Subscribe(btnVfx->onClick, [] { SettingController::UpdateEnableVfx(!Settings().isEnableVfxRx.Get()); });
    // Follows the setting, so a choice made in PopupLanguage on top of this screen changes the
    // caption here as well.
    Subscribe(Settings().language, [this](SystemLanguage language) { txtLanguage->SetText(LanguageName(language)); });
    Subscribe(btnLanguage->onClick, [] { PopupManager::OpenPopup<PopupLanguage>(); });
    BindNotifications();
    BindLinks();
    BindAccount();
}

void PopupSettings::BindVolume(Slider& slider, Observable<float>& volume) {
    // Placed before the subscription, so setting the starting position does not write the volume
    // back or save.
    slider.SetValue(volume.Get());
    // `volume` is captured by reference and has to outlive the slider's subscription, so pass an
    // observable of the settings model, not a local. Each change of the slider's value is saved.
    Subscribe(slider.onValueChanged, [&volume](float value) {
        volume.Set(value);
        Settings().Save();
    });
}

void PopupSettings::BindNotifications() {
    // The click handlers keep `setting` by reference and the two keys as bare pointers, all used
    // long after this method returns. That works for the model's observables and string literals,
    // but would not for locals.
    const auto bind = [this](Button& button, Observable<bool>& setting, const char* agreed, const char* disagreed) {
        ShowSetting(button, setting);
        Subscribe(button.onClick, [&setting, agreed, disagreed] {
            setting.Set(!setting.Get());
            Settings().Save();
            // Read after the switch, so the message names the new state: turning the notice on
            // from off shows "msg_notice_agree".
            ShowNoticePUSH(setting.Get() ? agreed : disagreed);
        });
    };
    bind(*btnPushNoti, Settings().notice, "msg_notice_agree", "msg_notice_disagree");
    bind(*btnPushNotiNight, Settings().noticeNight, "msg_night_notice_agree", "msg_night_notice_disagree");
    Subscribe(Settings().notice, [this](bool isOn) {
        btnPushNotiNight->SetInteractable(isOn);
        grayscaleNotiNight->grayscale = isOn ? 0 : 1;
        if (isOn) return;
        // Night notices depend on the main one. With both on, turning the main one off clears and
        // saves the night one too, without a second message. Turning the main one on again leaves
        // the night one off.
        Settings().noticeNight.Set(false);
        Settings().Save();
    });
}

void PopupSettings::ShowNoticePUSH(const std::string& key) {
    // Taken once, so that year, month and day belong to the same moment even around midnight. The
    // parameters go in as year, month, day and app name, and the texts have to use them in that
    // order.
    const DateTime today = DateTime::Now();
    PopupYesNoOk::ShowOk(key, {.messageLocalizeParams = {today.Year(), today.Month(), today.Day(), AppName()}});
}

void PopupSettings::BindLinks() {
    // Asked once as the screen starts, so the button does not follow a later change of region.
    btnGDPR->SetActive(AdController::instance->IsEu());
    Subscribe(btnGDPR->onClick, [] { AdController::instance->ShowUMPPopup_setting(); });
    Subscribe(btnRate->onClick, [] { ReviewManager::instance->OpenReviewPopup(); });
    Subscribe(btnFB->onClick, [] { QuorvexStaticUtils::OpenFacebookFanpage(); });
    Subscribe(btnCustomeService->onClick, [] { QuorvexStaticUtils::OpenCustomerSerivce(); });
    Subscribe(btnCheatTool->onClick, [] { Dialogs().OpenCheatTool(); });
}

void PopupSettings::BindAccount() {
    // The cloud and delete buttons stay visible but disabled while logged out, since both work on
    // the server's account. The user id is hidden instead.
    Subscribe(ServerAPIController::instance->LoggedInRx(), [this](bool loggedIn) {
        btnCloudSave->SetInteractable(loggedIn);
        btnDeleteAcc->SetInteractable(loggedIn);
        txtUid->SetActive(loggedIn);
        txtUid->SetText(UidText());
        txtStatus->SetKey(loggedIn ? "uitext_settings_logged_in" : "uitext_settings_logged_out");
        txtLogin->SetKey(loggedIn ? "uitext_common_logout" : "uitext_common_login");
        btnLogin->SetActive(loggedIn);
        btnLoginGG->SetActive(!loggedIn);
    });
    Subscribe(btnCloudSave->onClick, [] { PopupManager::OpenPopup<PopupCloudSave>(); });
    Subscribe(btnDeleteAcc->onClick, [] { PopupManager::OpenPopup<PopupDeleteAccount>(); });
    // One handler does for all of them, because Login itself looks at the login state to decide
    // whether to log in or out. Each handler keeps its own copy of the Ref, as the list in the
    // loop is gone afterwards.
    for (const auto& button : {btnLogin, btnLoginGG, btnLoginiSO})
        Subscribe(button->onClick, [this, button] { LoginFrom(button).Forget(); });
}

// Takes the Ref by value so that the coroutine still holds it after a suspension. The pressed
// button is disabled until Login returns, so a second press cannot start another login meanwhile.
Task<> PopupSettings::LoginFrom(Ref<Button> pressed) {
    pressed->SetInteractable(false);
    co_await Login();
    pressed->SetInteractable(true);
}

}  // namespace redoubt
