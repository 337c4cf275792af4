#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "framework/localization/text_params.h"

namespace redoubt {

class Button;
class LocalizedText;
class Toggle;
class View;

/// The terms screen: two consents that are required, and two to reminders. The only other way out is to quit.
class TermAndConditionView : public Component {
public:
    /// The consents to reminders, for the start-up to take; empty unless the screen was shown.
    static inline Global<std::optional<bool>> enableNotice, enableNightNotice;

    View Build();
    void SetActiveAllTermAndCondition(bool val);
    void EnableAllTermAndCondition() { SetActiveAllTermAndCondition(true); }

    std::function<void()> closeEvent;

private:
    void Start() override;
    void Update() override;

    void FollowToggles();
    void Close();

    Ref<Toggle> toggleTerm, togglePersonalInfo, toggleNotice, toggleNightNotice;
    Ref<Button> btnLearnMoreTerm, btnLearnMorePersonalInfo, btnAgreeAllAndStart, btnConfirm;
};

/// Acknowledges a changed consent. Set its message before it starts.
class ConfirmNoticeView : public Component {
public:
    View Build();
    void Close();

    std::string msgKey;
    TextParams msgPars;

private:
    void Start() override;
    void Update() override;

    Ref<LocalizedText> txtMsg;
    Ref<Button> btnOk;
};

}  // namespace redoubt
