#pragma once

#include <string>

#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
class PreviewAircraftPathController;
class PreviewStage;
class Text;

/// Shows the maps of the open project one at a time, as the game would draw them.
class PreviewTilemapController : public SceneSingleton<PreviewTilemapController> {
public:
    /// The editor sets it before it loads the scene.
    inline static Global<Observable<int>> mapIdRx;

    void LoadMap();
    void NextMap() { Turn(1); }
    void PrevMap() { Turn(-1); }

    /// Why the map cannot be drawn; empty if it can.
    Observable<std::string> faultRx;

private:
    void Start() override;
    void Turn(int maps);

    Ref<PreviewStage> tilemap;
    Ref<PreviewAircraftPathController> aircraftPathController;
};

/// The preview's bar, and its notice for a faulty map.
class UIPreviewTilemap : public Component {
public:
    View Build();

private:
    void Start() override;

    Ref<Button> btnExit, btnNext, btnPrev;
    Ref<Text> txtStage, txtReason;
    Ref<Node> objInvalidMap;
};

}  // namespace redoubt
