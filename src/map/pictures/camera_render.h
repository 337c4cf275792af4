#pragma once

#include <deque>

#include "engine/assets/sprite.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class Camera;

/// The kept picture of one of the random mode's maps.
struct ObjRenderMapRandom {
    int stage = 0;
    /// Blank until it is taken, and then replaced.
    Sprite renderTexture;
    /// Columns and rows.
    Vec2 sizeMap;
    /// Whether it has been taken.
    bool isGeneral = false;
};

/// Films the map of `RenderTileMap` into a square picture, whole and in the middle; the rest is transparent.
class CameraRender : public SceneSingleton<CameraRender> {
public:
    /// 512 reference pixels at twice the detail, as all other pictures have.
    static constexpr Vec2i pictureSize{1024, 1024};

    /// The entry stays where it is for as long as this object lives.
    ObjRenderMapRandom& GetTextureRandomMode(int stage);
    /// Keeps the present picture as that map's, unless it has one.
    void SaveTextureRandomMode(int stage);

    void SetSizeCamRender();
    void SetPosCamRender();

    /// Follows whichever map was drawn last.
    Sprite renderTexture;
    Ref<Camera> camRender;

private:
    void Awake() override;

    std::deque<ObjRenderMapRandom> renderTexturesRandom;
};

}  // namespace redoubt
