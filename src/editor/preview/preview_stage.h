#pragma once

#include "config/enums/modes.h"
#include "engine/scene/component.h"

namespace redoubt {

class MapData;

/// A map as the game draws it, with the camera on it.
class PreviewStage : public Component {
public:
    /// For a map that the game could not draw it throws, and keeps the picture that it has.
    void Show(const MapData& map, MapTileTheme theme);
    void Clear();

private:
    Ref<Node> picture;
};

}  // namespace redoubt
