#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Text;
class View;

/// Shows over a battle while it plays itself, with the button that stops it.
class LayoutNotiAutoGamePlayPresenter : public Component {
public:
    View Build();

private:
    void Start() override;

    Ref<Text> txtNoti, txtEnemyAlive;
    Ref<Button> btnDisableAuto;
};

void AddAutoPlayNotice(Node& scene);

}  // namespace redoubt
