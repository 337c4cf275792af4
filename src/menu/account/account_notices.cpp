#include "menu/account/account_notices.h"

#include "engine/core/log.h"
#include "framework/utils/application.h"
#include "framework/utils/calendar.h"
#include "menu/account/cloud_copy.h"
#include "online/links/quorvex_static_utils.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/setting_controller.h"
#include "player/models/setting_model.h"
#include "player/saves/upload_hold.h"
#include "widgets/kit.h"

namespace redoubt {

namespace {

ServerAPIController& Server() {
    return *ServerAPIController::instance;
}

DateTime LocalTime(std::int64_t unixSeconds) {
    return StaticUtils::UnixEpochToDateTime(unixSeconds).ToLocalTime();
}

/// Its answer does not count: the login that follows tells whether the account is back.
Task<> AskToCancel() {
    try {
        co_await Server().CancelDeleteAccount(ServerAPIController::GenerateAuthCode(), Server().UID());
    } catch (const std::exception& error) {
        Log::Error("[account] the cancellation went unanswered: {}", error.what());
    }
}

/// The local saves are blank by now, and whatever stops the cancellation, the next start asks the server again. While
/// the account waits to be deleted, that start shows the notice again; once the account is back, it logs out of it,
/// which keeps the blank saves from going up over the cloud copy.
void AskAgainAtTheNextStart() {
    GetPlayerModel<SettingModel>().lastLoginStatus = ServerAPIResponseStatus::deleted_user;
    SettingController::SetNeedToLogin(true);
}

/// Logged in with the blank local saves, the game would upload them over the cloud copy sooner or later. A download
/// that comes through settles the deletion's mark with how the login went, so that the next start keeps the login.
Task<> RestoreOrBackOut(ServerAPIResponseStatus login) {
    std::exception_ptr failure;
    try {
        const CloudCopy copy = co_await CloudCopy::Download();
        // Marked before the copy, whose own settings then stand, but for how the login went.
        SettingController::SetNeedToLogin(true);
        if (!copy.IsEmpty()) copy.Apply();
        SettingController::SetLastLoginStatus(login);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Logged out, the login failed: the account may still wait to be deleted, and the next start asks.
        if (Server().LoggedInRx().Get()) {
            SettingController::SetNeedToLogin(false);
            co_await Server().Logout();
        }
        std::rethrow_exception(failure);
    }
}

Task<> CancelAndRestore(Ref<BasePopup> notice) {
    AskAgainAtTheNextStart();
    co_await AskToCancel();
    // Until the copy is back, the saves here are blank: held from before the login, whose token would let them go up
    // over the copy that the download is still to bring, and held on through the reload.
    const UploadHold blankSaves;
    const auto login = co_await Server().Login(true);
    // Such a login has opened its notice again, over this one.
    if (login.restrictAccess) co_return;
    // A login that failed leaves the download to the server client, which refuses it.
    co_await RestoreOrBackOut(login.loginStatusCode);
    if (notice) notice->ClosePopup();
    co_await ReloadNextFrame();
}

}  // namespace

std::string UidText() {
    return "UID: " + Server().UID();
}

View GraveNotice(const std::string& glyph, const View& message) {
    return Well(Row(Gap::Large, Glyph(glyph, 150).Tint(Theme::bad), message.AlignText(Align::Start).Grow()))
        .Padding(Gap::Large);
}

View PopupDeletedAccount::Build() {
    canCloseByBackKey = false;
    return Dialog("uitext_account_pending_title",
                  Column(Gap::Large, GraveNotice("clock", Label({}).BIND(txtDesc)),
                         ButtonRow(DangerButton("uitext_account_quit").BIND(btnClose),
                                   PrimaryButton("uitext_account_pending_cancel").BIND(btnCancelDel))),
                  {.width = 1160, .closeButton = false});
}

void PopupDeletedAccount::Start() {
    BasePopup::Start();
    txtDesc->SetKeyAndParameters("uitext_account_pending_description",
                                 {LocalTime(info.request_time), LocalTime(info.out_time)});
    Subscribe(btnClose->onClick, [] { StaticUtils::ExitGame(); });
    Subscribe(btnCancelDel->onClick, [this] { CancelDeleteAccount().Forget(); });
}

Task<> PopupDeletedAccount::CancelDeleteAccount() {
    btnCancelDel->SetInteractable(false);
    co_await CancelAndRestore(Ref<BasePopup>(this));
    btnCancelDel->SetInteractable(true);
}

View PopupBanUser::Build() {
    canCloseByBackKey = false;
    const View copy =
        SmallButton(Tone::blue, Glyph("copy", 44)).Add(Label("uitext_account_ban_copy", TextStyle::Small));
    return Dialog(
        "uitext_account_ban_title",
        Column(Gap::Medium, GraveNotice("lock", Label("uitext_account_ban_description")),
               FormRow(PlayerText().BIND(txtUid), copy.BIND(btnCopy)),
               ButtonRow(DangerButton("uitext_account_quit").BIND(btnClose),
                         GlyphButton(Tone::blue, "mail", "uitext_settings_support").BIND(btnGoCustomerCenter))),
        {.width = 1160, .closeButton = false});
}

void PopupBanUser::Start() {
    BasePopup::Start();
    txtUid->SetText(UidText());
    Subscribe(btnCopy->onClick, [] { StaticUtils::CopyToClipboard(Server().UID()); });
    Subscribe(btnClose->onClick, [] { StaticUtils::ExitGame(); });
    Subscribe(btnGoCustomerCenter->onClick, [] {
        QuorvexStaticUtils::OpenCustomerSerivce();
        StaticUtils::ExitGame();
    });
}

}  // namespace redoubt
