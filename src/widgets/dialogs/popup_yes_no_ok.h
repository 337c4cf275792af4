#pragma once

#include <functional>
#include <string>

#include "framework/localization/localized_text.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Whatever is left empty takes its default.
struct PopupYesNoConfig {
    std::string titleKey;
    TextParams messageLocalizeParams;
    std::function<void()> noCallback;
    std::string yesKey;
    std::string noKey;
    /// No, and the back key, work even during a tutorial.
    bool isIgoreCheckTutorial = false;
};

struct PopupOkConfig {
    std::string titleKey;
    TextParams messageLocalizeParams;
    std::function<void()> okCallback;
    std::string okKey;
};

/// The game's questions and notices. It answers once, through a callback, just before it closes; closing it in any
/// other way answers nothing. A tutorial leaves only Yes and Ok.
class PopupYesNoOk : public BasePopup {
public:
    using Callback = std::function<void()>;
    using PopupYesNoConfig = redoubt::PopupYesNoConfig;
    using PopupOkConfig = redoubt::PopupOkConfig;

    /// The configuration's parameters, if it has any, replace `msgPar`.
    static PopupYesNoOk& ShowYesNo(const std::string& msgKey, Callback yesAction, const PopupYesNoConfig& config = {},
                                   const TextParams& msgPar = {});
    /// For developers' tools: the message and the configuration's keys are shown as they stand.
    static PopupYesNoOk& ShowNoLocalizedYesNo(const std::string& message, Callback yesAction,
                                              const PopupYesNoConfig& config = {});
    static PopupYesNoOk& ShowOk(const std::string& msgKey, const PopupOkConfig& config = {});

    Node& GetBtnYes() const { return btnYes->GetNode(); }
    Vec2 GetPosBtnYes() const { return {}; }

    View Build() override;

private:
    static PopupYesNoOk& OpenQuestion(Callback yesAction, const PopupYesNoConfig& config);

    void Start() override;
    bool IsCanPressBtnClose() override;
    /// A tutorial's step may wait on the answer to a question, which the back key must not take away; a notice it may.
    bool IsCanPressBackKey() override;
    void Answer(const Callback& callback);

    Ref<LocalizedText> txtTitle, txtMessage;
    Ref<Button> btnYes, btnNo, btnOk;
    Ref<LocalizedText> txtYes, txtNo, txtOk;
    Callback onYes, onNo, onOk;
    bool isIgoreCheckTutorial = false;
};

}  // namespace redoubt
