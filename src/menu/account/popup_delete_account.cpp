#include "menu/account/popup_delete_account.h"

#include "framework/utils/application.h"
#include "menu/account/account_notices.h"
#include "menu/account/server_wait.h"
#include "online/server/server_api_controller.h"
#include "player/saves/player_model_manager.h"
#include "widgets/kit.h"

namespace redoubt {

namespace {

/// The cloud copy is all that a cancellation can bring back, so an upload that runs is let finish first, or fail as its
/// requests do: once the account is gone, its late requests would be refused and leave the copy half old.
Task<> DeleteAfterTheUpload() {
    co_await PlayerModelManager::UntilUploaded();
    co_await Accepted(ServerAPIController::instance->DeleteAccount(PopupDeleteAccount::deleteAfterDays));
}

}  // namespace

View PopupDeleteAccount::Build() {
    constexpr const char* phraseKey = "uitext_account_delete_phrase";
    const View warning = Label("uitext_account_delete_description", TextStyle::Body, {deleteAfterDays}).BIND(txtDesc);
    return Dialog("uitext_account_delete_title",
                  Column(Gap::Medium, GraveNotice("warning", warning),
                         Label("uitext_account_delete_prompt", TextStyle::Body, {LocalizedParameter{phraseKey, {}}}),
                         TextField(phraseKey).BIND(inputAgree),
                         ButtonRow(Closing(NeutralButton("uitext_common_cancel")).Name("btnNo"),
                                   GlyphButton(Tone::red, "trash", "uitext_account_delete_button").BIND(btnYes))),
                  {.width = 1160});
}

void PopupDeleteAccount::Start() {
    BasePopup::Start();
    btnYes->SetInteractable(false);
    Subscribe(inputAgree->onValueChanged, [this](const std::string& typed) {
        btnYes->SetInteractable(typed == inputAgree->Placeholder().GetText());
    });
    Subscribe(btnYes->onClick, [this] { Delete().Forget(); });
}

Task<> PopupDeleteAccount::Delete() {
    btnYes->SetInteractable(false);
    const bool isDeleted = co_await WaitForServer(DeleteAfterTheUpload, "uitext_account_delete_failed");
    btnYes->SetInteractable(true);
    if (!isDeleted) co_return;
    ServerAPIController::ClearPlayerData();
    StaticUtils::ExitGame();
}

}  // namespace redoubt
