#pragma once

#include <string>
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class CanvasGroup;
class LocalizedText;
class Slider;
class Text;

/// The settings: sound, effects, notifications, language, the account and the maker's pages. Each change is saved at
/// once.
class PopupSettings : public BasePopup {
public:
    /// Logs in, and offers the choice between the local saves and a cloud copy; it does not wait for that choice.
    /// When logged in already it logs out, deletes the local saves and restarts. Every failure ends in a message.
    static Task<> Login();

    View Build() override;

private:
    View BuildGamePanel();
    View BuildAccountPanel();
    View BuildSupportPanel();

    void Start() override;
    void BindVolume(Slider& slider, Observable<float>& volume);
    void BindNotifications();
    void BindLinks();
    void BindAccount();
    /// A login or logout that throws leaves the pressed button disabled, until the settings are opened again.
    Task<> LoginFrom(Ref<Button> pressed);
    static void ShowNoticePUSH(const std::string& key);

    Ref<Slider> sliderSound, sliderMusic;
    Ref<Button> btnPushNoti, btnPushNotiNight, btnVfx;
    Ref<CanvasGroup> grayscaleNotiNight;
    Ref<Button> btnCheatTool, btnLanguage, btnRate, btnGDPR, btnFB, btnCustomeService;
    Ref<Button> btnCloudSave, btnDeleteAcc, btnLogin, btnLoginGG, btnLoginiSO;
    Ref<Text> txtUid, txtLanguage;
    Ref<LocalizedText> txtLogin, txtStatus;
};

}  // namespace redoubt
