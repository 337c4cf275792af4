#pragma once

#include <string>

#include "config/map_layout_config.h"
#include "engine/scene/component.h"

namespace redoubt {

class LineRenderer;
class TextRenderer;

/// What a point of an airway is called: its index, or "e" for the end.
std::string AirwayPointLabel(int indexPoint, bool isLastPoint);

/// The marker of one point on the map. It is numbered and ringed while its airway is selected.
class ItemAircraftPoint : public Component {
public:
    void SetData(int indexPath, int indexPoint, bool isLastPoint);

private:
    Ref<TextRenderer> txt;
    Ref<Node> highLight;
};

/// The airways on the editor's map: a marker for each point, and a line through one of them.
class AirwayOverlay : public Component {
public:
    /// In place of all markers, and without the line.
    void CreateAircraftPoint(const MapLayoutConfigItem& map);
    void ShowLine(const TileGrid& grid, const GridPath& airway);

private:
    void Awake() override;

    Ref<Node> parentAircraft;
    Ref<LineRenderer> line;
};

}  // namespace redoubt
