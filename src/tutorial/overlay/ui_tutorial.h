#pragma once

#include <string>
#include <vector>

#include "framework/common/scene_singleton.h"
#include "framework/localization/localized_text.h"
#include "framework/view/view.h"

namespace redoubt {

class ArrowTutorial;
class Button;
class Finger;
class Image;

/// What a scene shows of a tutorial: the sergeant's speech box, the menu's mask, the title, and the buttons that skip
/// the tutorial, go on and end it. It also moves the hands and arrows, one of each for each location of a step.
class UITutorial : public SceneSingleton<UITutorial> {
public:
    View Build();

    void SetFinger(std::vector<Ref<Finger>> list) { fingers = std::move(list); }
    void SetArrowTutorial(std::vector<Ref<ArrowTutorial>> list) { arrowTutorials = std::move(list); }
    Node& SkipButton() const;

    void SetActiveBtnSkip(bool show);
    void SetActiveTitle(bool show);
    /// The button that covers the screen, along with its hint.
    void SetActiveBtnTabScreen(bool show);
    void SetImgDark(bool show);
    void SetText(const std::string& keyText, const TextParams& parameters, bool isLeft);
    /// Shows the end button if the current step completes its tutorial.
    void EnableBtnEnd();

    void SetPosFinger(int index, Vec2 point, bool isLeft);
    void SetPosArrow(int index, Vec2 point, bool isUp);
    /// Puts a hand on the middle of `parent`, to move with it until `RollBackParent`.
    void SetParentForFinger(int index, Node& parent);
    void SetParentForSpaceText(Node& parent);
    void RollBackParent();

    void DisableText();
    void DisableFinger(int index);
    void DisableArrow(int index);
    void DisableBtnTabScreen() { SetActiveBtnTabScreen(false); }
    void DisableFingerAndArrow();
    /// All but the title.
    void DisableStep();
    void DisableAll();

private:
    View SpeechBox(bool isLeft);

    void Awake() override;
    static bool IsEnableComplete();
    void Complete();
    void Skip();

    Ref<Node> txtTitle;
    std::vector<Ref<Node>> txtTabScreen;
    Ref<Button> btnEndTutorial, btnTabScreen, btnSkipTutorial;
    Ref<Node> spaceSoldier, spaceSoldierLeft;
    std::vector<Ref<LocalizedText>> txt;
    Ref<Node> imgDark;
    std::vector<Ref<Image>> imgChatBoxs;
    std::vector<Ref<Finger>> fingers;
    std::vector<Ref<ArrowTutorial>> arrowTutorials;
    /// Where the boxes and the hands belong, while they are elsewhere.
    Ref<Node> parentSolider, parentFinger;
};

}  // namespace redoubt
