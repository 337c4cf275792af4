/*
 * Draws an airway as a line through its points and animates it. `SetData` replaces the points,
 * while `Update` steps through the texture frames and shifts the texture along the line.
 */
#include "map/pictures/aircraft_path_render.h"

#include "engine/assets/catalogue.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace redoubt {

void AircraftPathRender::SetData(const Route& points) {
    lineRenderer->points.clear();
    for (const PositionInfo& point : points) lineRenderer->points.push_back(point.position);
}

void AircraftPathRender::Update() {
    fpsCounter += Time::DeltaTime();
    // The check for an empty list also protects the remainder below from a division by zero. At 30
    // frames a second a step is due after 1/30 s, and one call makes one step at most.
    if (fpsCounter >= 1 / fps && !textures.empty()) {
        animationStep = (animationStep + 1) % textures.size();
        lineRenderer->sprite = textures[animationStep];
        fpsCounter = 0;
    }
    lineRenderer->scroll -= speedAnim * Time::DeltaTime();
}

void BuildAircraftPathRender(Node& node) {
    auto& render = node.Add<AircraftPathRender>();
    render.textures = Catalogue::Frames("battle/mark/airway_on_");
    render.speedAnim = 1.5f;
    render.lineRenderer = node.Add<LineRenderer>();
    render.lineRenderer->width = 0.6f;
    render.lineRenderer->sprite = Sprite("battle/mark/airway_on_0");
}

}  // namespace redoubt
