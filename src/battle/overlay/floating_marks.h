#pragma once

#include "engine/scene/node.h"

namespace redoubt {

class SpriteRenderer;
class TextRenderer;

/// An amount of currency that rises from a wreck, fades and gives itself back.
class RewardDestroy : public Component {
public:
    static void Build(Node& node);
    void SetData(Vec2 pos, float reward);

private:
    void OnDisable() override;

    Ref<TextRenderer> txtReward;
    Ref<SpriteRenderer> icon;
    float duration = 1.2f;
};

/// The mark of a critical hit, which pops up and gives itself back.
class Critical : public Component {
public:
    static void Build(Node& node);
    void OnSpawn();

private:
    void OnDisable() override;

    Ref<Node> img;
};

}  // namespace redoubt
