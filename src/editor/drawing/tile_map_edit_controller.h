#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/observable.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class AirwayOverlay;
class MapCanvas;

/// Draws a map of the project, and turns the pointer into edits of the selected one with the tool in hand.
class TileMapEditController : public SceneSingleton<TileMapEditController> {
public:
    /// Draws any map anew, and lets go of the selected airway. Whoever else changes a map calls it.
    void InitMap(int mapId);
    /// 0 while there is none. A command on another map than the selected one leaves that other one drawn.
    int DrawnMap() const { return drawnMap; }
    /// Brings the selected map back after such a command.
    void ShowSelectedMap();
    void SetObscureMap(bool isObscured);

    int indexSelectAircraftPath() const { return indexSelectAircraftPathRx.Get(); }
    /// Arms or disarms the next press to insert a point at this index.
    void ActiveAddAircraftPoint(int index);
    /// These work on the selected airway.
    void AddAircraftPoint(int mapId, Vec2i tile);
    void RemoveAircraftPoint(int indexPoint);
    void SwapAircraftPoint(int index_1, int index_2);
    void DrawAircraftLine();

    /// These two are -1 for none.
    Observable<int> indexSelectPointRx{-1};
    Observable<int> indexSelectAircraftPathRx{-1};
    Observable<bool> isActiveAddPointRx;
    /// Flips after each change to the points.
    Observable<bool> notifyChangedPointRx;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void DrawMap(int mapId);
    void InitAirCraft();
    void ReLoadPointUI(int mapId);

    void CheckDrawMap();
    void DrawModePencil();
    void DrawModeFill();
    void DrawModeAirCraft();
    void PressAirway(Vec2i tile);
    void DragAirwayPoint(Vec2i tile);
    void FillTileMap(Vec2i from, Vec2i to);
    bool SetMaptileData(Vec2i tile, bool isAirCraft);

    Ref<MapCanvas> canvas;
    Ref<AirwayOverlay> layoutAircraft;
    int drawnMap = 0;
    /// The button is down, and did not go down on the interface.
    bool isPressOnMap = false;
    /// On the screen.
    std::optional<Vec2> beginFillPos;
    int indexWillAddPoint = 0;
    int indexPointDraping = -1;
};

inline TileMapEditController& Drawing() {
    return *TileMapEditController::instance;
}

}  // namespace redoubt
