/*
 * Runs a dialog with three layouts in one stack, of which ShowOnly leaves one visible. They start
 * hidden, so whoever opens the dialog must call SetDataInputUserName or SetDataResultSave to show
 * something. The first asks for an id and hands control back through a callback once the id is
 * free; the second uploads the log and ends on the link or on a toast. Both use the SheetClient of
 * LogController, which holds the id and the last link.
 */
#include "devtools/balance/popup_add_data_to_gg_sheet.h"

#include "devtools/dev_views.h"
#include "devtools/log_controller.h"
#include "engine/core/log.h"
#include "framework/utils/application.h"

namespace redoubt {
namespace {

SheetClient& Sheets() {
    return LogController::instance->sheets;
}

// Turns an exception from the log or the client into false. Otherwise SetDataResultSave would stop
// halfway, with the dimmer's button still off.
Task<bool> UploadLog() {
    try {
        co_return co_await Sheets().SaveDataGGSheet(LogController::instance->log.name, BalanceLog::CreateData());
    } catch (const std::exception& error) {
        Log::Error("[SHEET] the balance log was not saved: {}", error.what());
    }
    co_return false;
}

}  // namespace

View PopupAddDataToGGSheet::Build() {
    const View input = Column(Gap::Medium, Value("Your ID, which names your sheet", TextStyle::Body),
                              TextField().BIND(inputId), ButtonRow(DevButton(Tone::green, "Save").BIND(btnSave)));
    const View saving =
        Column(Gap::Medium, Spinning(Icon("ui/kit/spinner", 120), 1), Value("Saving...", TextStyle::Heading))
            .Centered();
    const View result =
        Column(Gap::Medium, Value("The log is on your sheet", TextStyle::Heading), Well(PlayerText().BIND(txtUrl)),
               ButtonRow(DevButton(Tone::green, "copy", "Copy link").BIND(btnCopy)));
    const View layouts =
        Stack(input.Hidden().BIND(layoutInput), saving.Hidden().BIND(layoutSaving), result.Hidden().BIND(layoutResult));
    return Dialog(DevTitle("Upload"), layouts, {.width = 1400, .closeOnOutside = true}).Then([this](Node&) {
        btnDark = dimmer->GetNode().Require<Button>();
    });
}

void PopupAddDataToGGSheet::Start() {
    BasePopup::Start();
    // Each change is stored at once, not on Save. An emptied field makes GetUserName fall back on
    // the nickname.
    Subscribe(inputId->onValueChanged, [](const std::string& id) { Sheets().userName = id; });
    Subscribe(btnSave->onClick, [this] { CheckUserName().Forget(); });
    Subscribe(btnCopy->onClick, [] {
        StaticUtils::CopyToClipboard(Sheets().urlSheetSave);
        ToastManager::DisplayNoLocalizedToast("COPIED");
    });
}

void PopupAddDataToGGSheet::ShowOnly(const Ref<Node>& layout) {
    for (const Ref<Node>& each : {layoutInput, layoutSaving, layoutResult}) each->SetActive(each == layout);
}

void PopupAddDataToGGSheet::SetDataInputUserName(std::function<void()> onAccepted) {
    ShowOnly(layoutInput);
    callback = std::move(onAccepted);
}

Task<> PopupAddDataToGGSheet::CheckUserName() {
    // GetUserName must come first: it fills an empty userName with the nickname, and
    // IsUserNameExist compares userName as it stands.
    if (Sheets().GetUserName().empty()) co_return ToastManager::DisplayNoLocalizedToast("Please enter your ID");
    if (co_await Sheets().IsUserNameExist())
        co_return ToastManager::DisplayNoLocalizedToast("This ID exists, please choose another ID");
    // The dialog may have been closed during the wait, and the callback must not run then.
    if (IsClosing()) co_return;
    if (callback) callback();
    ClosePopup();
}

Task<> PopupAddDataToGGSheet::SetDataResultSave() {
    ShowOnly(layoutSaving);
    // The button stays off until the upload returns, since the steps after the wait still use this
    // dialog.
    btnDark->SetInteractable(false);
    const bool isSaved = co_await UploadLog();
    btnDark->SetInteractable(true);
    if (isSaved) {
        ShowOnly(layoutResult);
        txtUrl->SetText(Sheets().urlSheetSave);
    } else {
        ToastManager::DisplayNoLocalizedToast("Save data to Google Sheet failed!");
        ClosePopup();
    }
}

}  // namespace redoubt
