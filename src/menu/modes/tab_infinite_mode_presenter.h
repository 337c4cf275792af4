#pragma once

#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class LocalizedText;
class MapInfinitePresenter;
class MultiTabPresenter;
class Text;
class View;
struct InfiniteModeStageWeeklyConfigItem;

/// The infinite mode's tab: a button for each of the week's maps, and the chosen one's preview and ranking.
class TabInfiniteModePresenter : public Component {
public:
    /// The slot that was chosen last, on which the tab opens again.
    static inline Global<int> indexTab{0};
    /// The preview looks ahead at next week's map.
    static inline Global<Observable<bool>> isNextWeekRx;

    View Build();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void BindSettings();
    void SetStageWithMap(int slot, const InfiniteModeStageWeeklyConfigItem& week);

    Ref<MultiTabPresenter> multiTabPresenter;
    Ref<MapInfinitePresenter> mapPresenter;
    Ref<Node> layoutChangeName;
    Ref<Text> txtName;
    Ref<Button> btnChangeName, btnVfx;
    Ref<LocalizedText> txtVfx;
};

}  // namespace redoubt
