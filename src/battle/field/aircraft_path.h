#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "framework/common/cooldown.h"

namespace redoubt {

/// The flowing line of one airway: dim while taps aim at the ground, bright and pulsing while they aim at the air.
class AircraftPath : public Component {
public:
    explicit AircraftPath(LineRenderer& lineRenderer) : lineRenderer(lineRenderer) {}

    void SetData(std::vector<Vec2> points) { lineRenderer.points = std::move(points); }
    /// Whether a tap on that world point hits the line.
    bool Contains(Vec2 point) const { return lineRenderer.Contains(point); }

    std::vector<Sprite> textures;
    std::vector<Sprite> texturesBlur;
    /// Frames a second, in real time.
    float rangeChangeTexture = 30;
    /// Repeats of the picture a second, in game time.
    float speedAnim = 10;
    /// The seconds that each half of the pulse takes, and how much opacity it takes away.
    float speedChangeColor = 2;
    float descrearseAColor = 0.5F;

private:
    void Start() override;
    void Update() override;

    void OnAirSwitched(bool isOn);
    void CycleFrames();
    void ChangeColor();
    const std::vector<Sprite>& Frames() const { return isBright ? textures : texturesBlur; }

    LineRenderer& lineRenderer;
    std::size_t animationStep = 0;
    float fpsCounter = 0;
    Cooldown cdChangeColor{2};
    bool isIncreaseColor = false;
    bool isBright = false;
};

void BuildAircraftPath(Node& node);

}  // namespace redoubt
