#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace redoubt {

class DrawList;

/// An orthographic view of the world, centred on its node. It draws to the screen unless it is given a target.
class Camera : public Component {
public:
    /// The enabled camera that draws to the screen (the latest, if there are several), or null.
    static Camera* Main();
    static std::span<Camera* const> Enabled();

    /// Of the screen, or of the target.
    Vec2i PixelSize() const;
    float Aspect() const;
    /// The part of the world in view.
    Rect ViewRect() const;
    Affine WorldToScreenMatrix() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// From now on films into a picture of this size instead of the screen.
    void SetTargetSize(Vec2i size);
    /// That picture, which follows what the camera sees; none for a screen camera.
    const Sprite& Target() const { return target; }
    /// A picture of what the camera sees now that stays as it is. `ReadPixels` gives its pixels.
    Sprite Snapshot() const;

    /// Adds what the camera sees to the list.
    void Film(DrawList& list) const;
    void RefreshTarget();

    /// Half the view's height in world units.
    float orthographicSize = 5;
    Color background{0.06f, 0.08f, 0.13f, 1};
    /// Bit n shows the nodes of layer n.
    std::uint32_t layerMask = ~0u;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Texture> targetTexture;
    Sprite target;
};

}  // namespace redoubt
