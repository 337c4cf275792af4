#pragma once

#include <functional>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class RectTransform;
class View;

/// How a map's square picture, which has the map in its middle, is shown.
struct MapFit {
    /// The map's width, and the height that it is fitted to.
    float width = 0, height = 0;
    /// Of the whole picture.
    float side = 0;
    /// Of the dark ground behind the map.
    Vec2 blur;
};

/// For a map of that many columns and rows that is to be `height` high.
MapFit FitMap(Vec2 mapSize, float height);

/// The picture of a map, in a frame of the map's shape. The frame keeps the height that its layout gives it, and is as
/// much wider than the map as it is higher than the height the map is fitted to.
class MapFrame : public Component {
public:
    /// How far the frame reaches beyond the map, where its layout makes it so.
    static constexpr float rim = 8;

    View Build();
    void Show(const Sprite& picture, const MapFit& fit);

private:
    Ref<Image> imgTileMap;
    Ref<RectTransform> imgBlur;
};

/// Shows the map that `RenderTileMap` drew last, as large as its own rectangle allows. All previews share that one
/// picture, so whoever becomes visible asks for its map again.
class MapPicture : public Component {
public:
    /// The height of the map in a preview whose layout sets none.
    static constexpr float defaultHeight = 698;

    explicit MapPicture(float heightFirstImgMap = defaultHeight) : heightFirstImgMap(heightFirstImgMap) {}

    View Build();
    void SetAnchorForImgMap();
    /// For an owner whose design height depends on the screen: asked for before every fit.
    void SetDesignHeight(std::function<float()> height) { designHeight = std::move(height); }

private:
    void LateUpdate() override;
    /// The design height, or less where room is short.
    float GetHeightFirstImgMap(Vec2 mapSize, float design) const;

    float heightFirstImgMap;
    std::function<float()> designHeight;
    Ref<MapFrame> imgBoder;
    /// A faint close-up, in whatever room the map's shape leaves.
    Ref<Image> imgSurroundings;
    Vec2 room;
};

}  // namespace redoubt
