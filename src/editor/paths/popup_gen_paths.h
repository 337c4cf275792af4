#pragma once

#include <vector>

#include "editor/screen/docked_popup.h"
#include "engine/core/observable.h"
#include "map/routes/route.h"

namespace redoubt {

class SpriteRenderer;
class Text;

/// Lists the routes that the game computes for a map, and runs a light along the chosen one. For a faulty map it says
/// what is wrong, and shows the route as far as it got. Its rows are named "path1", "path2" ...
class PopupGenPaths : public DockedPopup {
public:
    static constexpr Color normalColor = Color::Hex(0x2f6fe0), highlightColor = Color::Hex(0xfff3a6);

    using DockedPopup::DockedPopup;

    View Build();
    /// From 1.
    void SelectPath(int pathId);

    /// One marker for each point of the route that is shown.
    std::vector<Ref<SpriteRenderer>> objPathLine;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ListPaths();
    void AddRow(Route route, bool isFromLandingZone);
    void ShowInvalid(const std::exception& error);
    void ShowInvalid(std::string_view reason);
    void DrawRoute(const Route& route);
    void StepHighlight();

    Ref<Node> objInvalidPath, viewportParent;
    /// In the world.
    Ref<Node> parentMarker;
    Ref<Text> txtReason;
    std::vector<Route> paths;
    Observable<int> selectPath{-1};
    int highlightPathId = 0;
    float timeCounter = -1;
};

}  // namespace redoubt
