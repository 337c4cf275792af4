#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class ItemAvaiablePresenter;
class LocalizedText;
class MapPicture;
class View;
struct StageConfigItem;

/// The selected stage: its map, the turrets that it allows, and the button that starts it.
class InfoStagePresenter : public Component {
public:
    /// `rewards` stands beside the map.
    View Build(const View& rewards);
    void SetData(const StageConfigItem& row);
    Vec2 GetPosBtnStart() const;

private:
    void OnEnable() override;
    void Start() override;
    void CreateMap();
    void StartStage();

    Ref<Button> btnStart;
    std::vector<Ref<ItemAvaiablePresenter>> itemAvaiable;
    Ref<MapPicture> mapPicture;
    Ref<LocalizedText> txtMission;
    int stage = 0;
    bool isFirstOpen = true;
};

}  // namespace redoubt
