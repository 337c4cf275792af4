#pragma once

#include "framework/popup/base_popup.h"

namespace redoubt {

class LocalizedText;
class Text;

/// Ends a lost battle: revive, restart or quit. Closing it in any other way quits too.
class PopupDefeat : public BasePopup {
public:
    View Build() override;

protected:
    /// What a mode has to say about the run.
    virtual Views BuildResult();

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;
    View ReviveOffer();
    void ShowReviveOffer();
    void HanldeResurrected();
    void Restart();
    void Quit();

    Ref<Button> btnRestart;
    Ref<Button> btnQuit;
    Ref<Button> btnResurrected;
    Ref<Button> btnResurrectedGold;
    Ref<Text> txtGoldResurrected;
    Ref<LocalizedText> txtResurrected;
    Ref<LocalizedText> txtOffer;
    Ref<Text> txtCurrency;
    Ref<Button> btnPlusCoin;
    bool isCloseGamePlay = true;
};

class PopupDefeatInfinite : public PopupDefeat {
public:
    void SetData(int amountClearWave);

private:
    Views BuildResult() override;

    Ref<LocalizedText> txtClearWave;
};

class PopupDefeatRandom : public PopupDefeat {
public:
    void SetData(int amountClearWave, int amountReward);

private:
    Views BuildResult() override;

    Ref<LocalizedText> txtClearedWave;
    Ref<Node> objReward;
    Ref<Text> txtReward;
};

}  // namespace redoubt
