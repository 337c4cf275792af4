#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Text;
class View;

/// Shows the version, and which server this build talks to.
class CopyrightText : public Component {
public:
    View Build();

    Ref<Text> txtVersion, txtEnvironment;

private:
    void Start() override;
};

/// The policy links that some stores demand. Ours does not, so it hides itself.
class PolicyEULA : public Component {
public:
    View Build();

    Ref<Node> objMain;
    Ref<Button> btnPolicy, btnTermOfUse;

private:
    void Start() override;
};

/// The refund note that some stores demand. Ours does not, so it hides itself.
class IAPRefundDesc : public Component {
public:
    View Build();

    Ref<Button> btnGo;

private:
    void Start() override;
};

}  // namespace redoubt
