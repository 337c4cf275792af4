/*
 * Maps the world to pixels and records what a camera sees as a draw list. A camera with a target
 * keeps a texture whose source is such a recording, and `RefreshTarget` replaces it to follow the
 * scene. Enabled cameras enter a shared list in the order they were enabled, which `Main` searches
 * from the back.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/platform/screen.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

/// A zoom can run down to nothing; the view must stay invertible.
constexpr float smallestSize = 0.01f;

Global<std::vector<Camera*>> enabledCameras;

Texture::Recording Record(const Camera& camera) {
    Texture::Recording recording{DrawList(camera.PixelSize()), camera.background};
    camera.Film(recording.list);
    return recording;
}

}  // namespace

Camera* Camera::Main() {
    const auto latest = std::find_if(enabledCameras->rbegin(), enabledCameras->rend(),
                                     [](const Camera* camera) { return !camera->target; });
    return latest == enabledCameras->rend() ? nullptr : *latest;
}

std::span<Camera* const> Camera::Enabled() {
    return *enabledCameras;
}

Vec2i Camera::PixelSize() const {
    return targetTexture ? targetTexture->size : Screen::Size();
}

float Camera::Aspect() const {
    return float(PixelSize().x) / float(PixelSize().y);
}

Rect Camera::ViewRect() const {
    // `orthographicSize` is half the height, and the width follows from the pixels. At 16:9 a size
    // of 5 shows about 17.8 by 10 units.
    return Rect::Around(GetNode().Position(), Vec2{Aspect(), 1} * 2 * std::max(orthographicSize, smallestSize));
}

Affine Camera::WorldToScreenMatrix() const {
    const Rect view = ViewRect();
    // One scale serves both axes, since the view has the aspect of the pixels. 720 pixels over 10
    // units give 72 pixels a unit, and the view's lower left corner lands on 0, 0.
    const float scale = PixelSize().y / view.Height();
    return {{scale, 0}, {0, scale}, -view.min * scale};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenMatrix().Point(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = ViewRect();
    return view.min + view.Size() * screen / Vec2(PixelSize());
}

void Camera::SetTargetSize(Vec2i size) {
    // Holds just the background until the first `RefreshTarget`. Setting a size again makes a new
    // texture, so a sprite taken from `Target` before that keeps the old one.
    targetTexture = std::make_shared<Texture>(size, Texture::Recording{DrawList(size), background});
    target = Sprite::FromTexture(targetTexture);
}

Sprite Camera::Snapshot() const {
    // The recording belongs to a texture of its own, which `RefreshTarget` does not touch.
    return Sprite::FromTexture(std::make_shared<Texture>(PixelSize(), Record(*this)));
}

void Camera::Film(DrawList& list) const {
    list.SetView(WorldToScreenMatrix());
    RecordRenderers(list, RenderSpace::World, layerMask);
}

void Camera::RefreshTarget() {
    if (!targetTexture) return;
    targetTexture->source = Record(*this);
    // The texture object stays the same, so the version is what shows that its source is new.
    ++targetTexture->version;
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

}  // namespace redoubt
