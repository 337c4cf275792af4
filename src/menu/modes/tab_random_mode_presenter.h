#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class MapRandomPresenter;
class View;

/// The random mode's tab: the week's map, its ranking, the energy and the reward track.
class TabRandomModePresenter : public Component {
public:
    View Build();

private:
    void OnEnable() override { ShowWeekMap(); }
    void Start() override;
    void ShowWeekMap();

    Ref<MapRandomPresenter> mapRandomPresenter;
};

}  // namespace redoubt
