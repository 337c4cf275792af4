#pragma once

#include "engine/scene/node.h"
#include "framework/common/cooldown.h"

namespace redoubt {

/// Pulses over the obstacle that the turrets have been told to shoot.
class ArrowObstacle : public Component {
public:
    static void Build(Node& node);
    void SetData(Vec2 pos) { GetNode().SetPosition(pos); }

private:
    void Start() override;

    Ref<Node> objArrow;
    float duration = 0.4f;
};

/// Points from the edge of the view to where enemies are coming in, until a moment of game time after the last one.
class ArrowPointSpawnEnemy : public Component {
public:
    static void Build(Node& node);
    void SetData(Vec2 target);

    Vec2 posTarget;

private:
    void Start() override;
    void Update() override;
    void SetPos();
    void SetRotaion(Vec2 pos);

    Ref<Node> img;
    Ref<Node> arrow;
    /// Stays upright on the arrow.
    Ref<Node> skull;
    Cooldown cooldown{1.1};
};

}  // namespace redoubt
