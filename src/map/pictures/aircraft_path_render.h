#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "map/routes/route.h"

namespace redoubt {

/// The flowing line of one airway in a map's picture.
class AircraftPathRender : public Component {
public:
    void SetData(const Route& points);

    Ref<LineRenderer> lineRenderer;
    std::vector<Sprite> textures;
    float fps = 30;
    /// Repeats of the texture a second.
    float speedAnim = 10;

private:
    void Update() override;

    std::size_t animationStep = 0;
    float fpsCounter = 0;
};

/// The template of such a line.
void BuildAircraftPathRender(Node& node);

}  // namespace redoubt
