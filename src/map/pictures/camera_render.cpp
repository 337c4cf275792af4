/*
 * Frames the map held by `RenderTileMap` and keeps pictures of the random mode's maps by stage.
 * Size and position are both taken from the map's viewport, so they have to be set again when
 * another map is drawn. A kept picture is a snapshot, apart from the target that the camera goes
 * on drawing to.
 */
#include "map/pictures/camera_render.h"

#include <algorithm>

#include "engine/assets/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "map/pictures/render_tile_map.h"

namespace redoubt {
namespace {

Rect FilmedArea() {
    // `value()` throws if no map has been loaded yet.
    return RenderTileMap::instance->mapData.value().viewport();
}

}  // namespace

void CameraRender::Awake() {
    SceneSingleton::Awake();
    camRender->SetTargetSize(pictureSize);
    renderTexture = camRender->Target();
}

ObjRenderMapRandom& CameraRender::GetTextureRandomMode(int stage) {
    const auto found = std::ranges::find(renderTexturesRandom, stage, &ObjRenderMapRandom::stage);
    if (found != renderTexturesRandom.end()) return *found;
    // Adding at the end of a deque leaves references to its entries valid, which a vector would
    // not promise.
    return renderTexturesRandom.emplace_back(
        ObjRenderMapRandom{.stage = stage, .renderTexture = Sprite::FromBitmap(Bitmap(pictureSize))});
}

void CameraRender::SaveTextureRandomMode(int stage) {
    ObjRenderMapRandom& entry = GetTextureRandomMode(stage);
    if (entry.isGeneral) return;
    entry.sizeMap = FilmedArea().Size();
    entry.renderTexture = camRender->Snapshot();
    entry.isGeneral = true;
}

void CameraRender::SetSizeCamRender() {
    const Vec2 size = FilmedArea().Size();
    // Half of the longer side lets the whole map fit the square: 20 by 12 gives 10.
    camRender->orthographicSize = std::max(size.x, size.y) / 2;
}

void CameraRender::SetPosCamRender() {
    camRender->GetNode().SetLocalPosition(FilmedArea().Center());
}

}  // namespace redoubt
