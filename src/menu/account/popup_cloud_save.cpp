#include "menu/account/popup_cloud_save.h"

#include "menu/account/cloud_copy.h"
#include "menu/account/server_wait.h"
#include "menu/shop/shop_views.h"
#include "player/saves/player_model_manager.h"
#include "widgets/dialogs/popup_yes_no_ok.h"

namespace redoubt {

namespace {

/// An upload that runs is let finish first, or fail as its requests do: else its late requests would mix with the
/// copy on its way, or land after it and leave the cloud with the saves that the copy has just replaced.
Task<> RestoreFromCloud() {
    co_await PlayerModelManager::UntilUploaded();
    const CloudCopy copy = co_await CloudCopy::Download();
    if (copy.IsEmpty()) co_return;
    copy.Apply();
    co_await ReloadNextFrame();
}

View Direction(Color glow, const std::string& glyph, const std::string& descriptionKey, const View& button) {
    return Card(Column(Gap::Small, Showcase(Picture("ui/glyph/" + glyph), glow),
                       Label(descriptionKey).TextSize(30).Height(120), button))
        .Height(460)
        .Grow();
}

}  // namespace

View PopupCloudSave::Build() {
    return Dialog("uitext_account_cloud_title",
                  Row(Gap::Medium,
                      Direction(Theme::good, "cloud_up", "uitext_account_cloud_save_description",
                                PrimaryButton("uitext_account_cloud_save").BIND(btnSave)),
                      Direction(Theme::accent, "cloud_down", "uitext_account_cloud_load_description",
                                NeutralButton("uitext_account_cloud_load").BIND(btnLoad))),
                  {.width = 1120});
}

void PopupCloudSave::Start() {
    BasePopup::Start();
    Subscribe(requestingServerRx, [this](bool isRequesting) {
        for (const auto& button : {btnLoad, btnSave}) button->SetInteractable(!isRequesting);
    });
    Subscribe(btnSave->onClick, [this] { OnSave().Forget(); });
    Subscribe(btnLoad->onClick, [this] {
        PopupYesNoOk::ShowYesNo("uitext_common_want_to_load",
                                [self = Ref(this)] {
                                    if (self) self->OnLoad().Forget();
                                },
                                {.isIgoreCheckTutorial = true});
    });
}

Task<> PopupCloudSave::OnSave() {
    requestingServerRx.Set(true);
    const bool isSaved = co_await SaveToCloud();
    requestingServerRx.Set(false);
    if (isSaved) PopupYesNoOk::ShowOk("uitext_common_save_success");
}

Task<> PopupCloudSave::OnLoad() {
    requestingServerRx.Set(true);
    // Whatever were done while the copy is on its way, the copy would then throw away.
    co_await HoldTheScreen(RestoreFromCloud);
    requestingServerRx.Set(false);
}

}  // namespace redoubt
