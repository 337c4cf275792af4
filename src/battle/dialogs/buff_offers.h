#pragma once

#include "config/enums/modes.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

/// Spends one of the buffs that the player holds on the running battle. It pauses the battle, and always resumes it.
class PopupActiveBuff : public BasePopup {
public:
    explicit PopupActiveBuff(AdBuffType type = AdBuffType::buff_gold_kill_object) : type(type) {}
    View Build() override;

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;
    void Confirm();

    AdBuffType type;
    Ref<Button> btnConfirm;
};

/// Advertises the double speed, with game time frozen. Its button grants nothing: every speed is free.
class PopupActiveX2Speed : public BasePopup {
public:
    View Build() override;

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;

    float timeScaleTemp = 1;
};

}  // namespace redoubt
