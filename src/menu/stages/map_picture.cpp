/*
 * Fits the rendered map into the room it has, with a frame around it and an enlarged part of the
 * same picture behind. SetAnchorForImgMap measures the room, picks a height, and lets FitMap and
 * MapFrame::Show derive the other sizes. LateUpdate repeats this when the room changes.
 */
#include "menu/stages/map_picture.h"

#include <algorithm>

#include "map/pictures/camera_render.h"
#include "map/pictures/render_tile_map.h"
#include "widgets/kit.h"

namespace redoubt {

namespace {

/// How much of the map its surroundings show.
constexpr float closeUp = 0.5f;

}  // namespace

// The picture gets a square as long as the map's longer side: a 20 by 10 map at height 300 has
// width 600, side 600 and a blur of 600 by 300.
MapFit FitMap(Vec2 mapSize, float height) {
    const float width = height * mapSize.x / mapSize.y;
    return {.width = width, .height = height, .side = std::max(width, height), .blur = {width, height}};
}

View MapFrame::Build() {
    return View().Add(View().With<Image>(Theme::ink).Pin(Anchor::Center).BIND(imgBlur),
                      Picture().Pin(Anchor::Center).BIND(imgTileMap), View().Background("ui/menu/frame"));
}

void MapFrame::Show(const Sprite& picture, const MapFit& fit) {
    imgTileMap->SetSprite(picture);
    imgTileMap->GetRect().SetSize({fit.side, fit.side});
    imgBlur->SetSize(fit.blur);
    RectTransform& frame = RectOf(GetNode());
    const float height = frame.Size().y;
    // Whatever the frame has beyond the map's height is added to its width as well, so the rim is
    // equal all round.
    frame.SetSize({fit.width - fit.height + height, height});
}

View MapPicture::Build() {
    const View surroundings = Backdrop({}).Fill(Insets::All(MapFrame::rim)).Tint(Theme::accent.WithAlpha(0.16f));
    return View()
        .Background("ui/kit/well")
        .Add(surroundings.BIND(imgSurroundings), Make<MapFrame>().Pin(Anchor::Center).BIND(imgBoder));
}

void MapPicture::LateUpdate() {
    if (RectOf(GetNode()).Size() != room) SetAnchorForImgMap();
}

float MapPicture::GetHeightFirstImgMap(Vec2 mapSize, float design) const {
    const Vec2 inner = room - Vec2{2 * MapFrame::rim, 2 * MapFrame::rim};
    // The last term is the height at which the map fills the width. With an inner room of 400 by
    // 300, a 20 by 10 map and a design of 500, it is 200 and wins. A room smaller than the rims
    // gives 0.
    return std::max(0.f, std::min({design, inner.y, inner.x * mapSize.y / mapSize.x}));
}

void MapPicture::SetAnchorForImgMap() {
    const float design = designHeight ? designHeight() : heightFirstImgMap;
    RectOf(GetNode()).ForceLayout();
    // Stored before the check for a map, so that LateUpdate does not try again each frame while
    // there is none.
    room = RectOf(GetNode()).Size();
    const auto& map = RenderTileMap::instance->mapData;
    if (!map) return;
    const Vec2 mapSize(map->mapSize());
    const Sprite& picture = CameraRender::instance->renderTexture;
    const float height = GetHeightFirstImgMap(mapSize, design);
    // The width of 0 is provisional: Show reads the height from here and works out the width.
    RectOf(imgBoder->GetNode()).SetSize({0, height + 2 * MapFrame::rim});
    imgBoder->Show(picture, FitMap(mapSize, height));
    // The cut keeps the map's proportions. For 20 by 10 the reach is 0.25 by 0.125, so the part
    // runs from (0.25, 0.375) to (0.75, 0.625).
    const Vec2 middle{0.5f, 0.5f}, reach = mapSize * (closeUp / 2 / std::max(mapSize.x, mapSize.y));
    imgSurroundings->SetSprite(picture.Part({middle - reach, middle + reach}));
}

}  // namespace redoubt
