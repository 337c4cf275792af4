#pragma once

#include "engine/scene/node.h"

namespace redoubt {

class SpriteRenderer;
class TextRenderer;
class WorldBar;

/// Marks a turret while it is a hero.
class IconBuffHero : public Component {
public:
    static void Build(Node& node);
    void OnSpawn();
    /// Gives it back, after a fade or at once.
    void Despawn(bool withEffect);

private:
    void OnDisable() override;

    Ref<SpriteRenderer> img;
    float durationHide = 0.2f;
};

/// What is left of the life of a turret that wears out. Give it back with `InfoObjectPresenter::DespawnUI`.
class TimeLifeTurret : public Component {
public:
    static void Build(Node& node);
    /// In the top two rows the bar steps out from under the HUD.
    void OnSpawn(Vec2i cell);
    void UpdateProgress(float value);
    /// Shows or hides the bar; the widget stays its turret's.
    void SetActive(bool show);

private:
    Ref<WorldBar> slider;
};

/// The developers' read-out of a turret's timers and collider.
class TextCooldownFire : public Component {
public:
    static void Build(Node& node);
    void SetData(Vec2 posTarget, float radius);
    void SetText(double value, double max);
    void SetTextHero(double value);
    void SetTextChangeTower(double value);
    void DestroyCooldown();

private:
    void Start() override;

    Ref<Node> timers;
    Ref<WorldBar> slider;
    Ref<TextRenderer> txtCooldown;
    Ref<TextRenderer> txtCooldownHero;
    Ref<TextRenderer> txtCooldownChangeTower;
    Ref<TextRenderer> txtRadiusCollider;
    Ref<Node> objCollider;
};

}  // namespace redoubt
