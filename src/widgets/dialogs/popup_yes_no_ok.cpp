/*
 * Uses one popup for both questions and notices. Each `Show` function opens it, reveals the
 * buttons it needs, stores the callbacks and then fills in the texts. A press on any of the three
 * buttons ends in `Answer`, which runs the stored callback and closes the popup. The tutorial port
 * can hold back No, the close buttons and the back key.
 */
#include "widgets/dialogs/popup_yes_no_ok.h"

#include "engine/core/log.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

constexpr const char* noticeKey = "uitext_menu_notice";

std::string Or(const std::string& chosen, const char* fallback) {
    return chosen.empty() ? fallback : chosen;
}

}  // namespace

View PopupYesNoOk::Build() {
    // All three buttons start hidden, so each way of opening the popup must activate its own.
    return Dialog(Label({}, TextStyle::Title).BIND(txtTitle),
                  Column(Gap::Large, Well(Label({}).TextSize(38).BIND(txtMessage)).Padding(Gap::Large).MinSize(0, 220),
                         ButtonRow(NeutralButton(Label({}, TextStyle::Button).BIND(txtNo)).BIND(btnNo).Hidden(),
                                   PrimaryButton(Label({}, TextStyle::Button).BIND(txtYes)).BIND(btnYes).Hidden(),
                                   PrimaryButton(Label({}, TextStyle::Button).BIND(txtOk)).BIND(btnOk).Hidden())));
}

// The part that both kinds of question share; the caller still has to set the title, the message
// and the captions.
PopupYesNoOk& PopupYesNoOk::OpenQuestion(Callback yesAction, const PopupYesNoConfig& config) {
    PopupYesNoOk& popup = PopupManager::OpenPopup<PopupYesNoOk>();
    popup.btnYes->SetActive(true);
    popup.btnNo->SetActive(true);
    popup.onYes = std::move(yesAction);
    popup.onNo = config.noCallback;
    popup.isIgoreCheckTutorial = config.isIgoreCheckTutorial;
    return popup;
}

PopupYesNoOk& PopupYesNoOk::ShowYesNo(const std::string& msgKey, Callback yesAction, const PopupYesNoConfig& config,
                                      const TextParams& msgPar) {
    PopupYesNoOk& popup = OpenQuestion(std::move(yesAction), config);
    popup.txtTitle->SetKey(Or(config.titleKey, noticeKey));
    popup.txtYes->SetKey(Or(config.yesKey, "uitext_common_confirm"));
    popup.txtNo->SetKey(Or(config.noKey, "uitext_common_cancel"));
    popup.txtMessage->SetKeyAndParameters(msgKey,
                                          config.messageLocalizeParams.empty() ? msgPar : config.messageLocalizeParams);
    return popup;
}

PopupYesNoOk& PopupYesNoOk::ShowNoLocalizedYesNo(const std::string& message, Callback yesAction,
                                                 const PopupYesNoConfig& config) {
    PopupYesNoOk& popup = OpenQuestion(std::move(yesAction), config);
    // Writes straight to the label under the localized text, with no key to look up, which is why
    // the defaults here are words and not keys.
    popup.txtTitle->label().SetText(Or(config.titleKey, "NOTICE"));
    popup.txtYes->label().SetText(Or(config.yesKey, "CONFIRM"));
    popup.txtNo->label().SetText(Or(config.noKey, "CANCEL"));
    popup.txtMessage->label().SetText(message);
    return popup;
}

PopupYesNoOk& PopupYesNoOk::ShowOk(const std::string& msgKey, const PopupOkConfig& config) {
    PopupYesNoOk& popup = PopupManager::OpenPopup<PopupYesNoOk>();
    popup.btnOk->SetActive(true);
    popup.onOk = config.okCallback;
    popup.txtTitle->SetKey(Or(config.titleKey, noticeKey));
    popup.txtOk->SetKey(Or(config.okKey, "menu_ok_btn"));
    popup.txtMessage->SetKeyAndParameters(msgKey, config.messageLocalizeParams);
    return popup;
}

void PopupYesNoOk::Start() {
    BasePopup::Start();
    // The handlers read the callbacks through `this` when pressed, so it doesn't matter whether
    // they were stored before or after this subscription.
    Subscribe(btnYes->onClick, [this] { Answer(onYes); });
    Subscribe(btnOk->onClick, [this] { Answer(onOk); });
    Subscribe(btnNo->onClick, [this] {
        // When the tutorial refuses, the press does nothing and the popup stays open. Yes and Ok
        // have no such check, so a tutorial can't leave the player stuck here.
        if (isIgoreCheckTutorial || Tutorial().IsCanPressBtnFromYesNo()) Answer(onNo);
    });
}

// `isIgoreCheckTutorial` is not consulted here: it frees No and the back key, while the close
// buttons still ask the tutorial.
bool PopupYesNoOk::IsCanPressBtnClose() {
    return Tutorial().IsCanClosePopup();
}

// A hidden Yes button is what marks a notice: after `ShowOk` the second test is true and the back
// key works. A question falls through to the rule for the close buttons, unless it ignores the
// tutorial.
bool PopupYesNoOk::IsCanPressBackKey() {
    return isIgoreCheckTutorial || !btnYes->GetNode().IsActive() || IsCanPressBtnClose();
}

void PopupYesNoOk::Answer(const Callback& callback) {
    // Drops a second tap that lands while the popup is already closing, so the callback can't run
    // twice.
    if (IsClosing()) return;
    if (callback) RunGuarded(callback);
    ClosePopup();
}

}  // namespace redoubt
