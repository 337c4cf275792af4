/*
 * Does the arithmetic of the roulette's belt and draws the maps that ride on it. RouletteBelt
 * works out positions, while each item places itself and takes its scale from its distance to the
 * centre. FitSnapshot sizes the picture to the map's shape.
 */
#include "menu/modes/item_map_random_mode_presenter.h"

#include <algorithm>
#include <cmath>

#include "map/pictures/camera_render.h"
#include "widgets/kit.h"

namespace redoubt {
namespace {

// The scale is 1.4 at the centre, 1.2 at 415 pixels from it and 1 from 830 on, where SetPosition
// stops the shrinking.
constexpr float centreScale = 1.4f, scaleLostPerPixel = 0.2f / 415;
constexpr float nearCentre = 5;
/// The picture reaches this far beneath its frame, so that no seam shows.
constexpr float bleed = 3;

}  // namespace

// Five maps at a step of 480 give first = 960 and last = -1440, a length of 2400. The fifth slot
// is at -960, so last lies one step beyond it.
RouletteBelt::RouletteBelt(int totalMap, float step) : step(step) {
    const int slotsRightOfCentre = totalMap / 2;
    first = step * static_cast<float>(slotsRightOfCentre);
    last = -step * static_cast<float>(slotsRightOfCentre + 1);
}

// On that belt, -960 moved by 500 gives -1460, which is past the end and comes back as 940. The
// length is added once, so the distance must not exceed it.
float RouletteBelt::Movement(float x, float distance) const {
    const float moved = x - distance;
    return moved < last ? moved + Length() : moved;
}

MapFit ItemMapRandomModePresenter::FitSnapshot(Vec2 mapSize, float height) {
    const float evenRows = mapSize.y - std::fmod(mapSize.y, 2.f);
    const bool isTall = mapSize.x < evenRows;
    // At a height of 256, a 10 by 16 map is 160 wide. A 20 by 10 map gets 512 - 128 = 384 instead
    // of its natural 512. Both formulas give 256 for a 10 by 10 map, and a wide map never reaches
    // twice the height.
    const float width = isTall ? mapSize.x * height / evenRows : 2 * height - mapSize.y * height / mapSize.x;
    return {.width = width,
            .height = height,
            .side = isTall ? height + bleed : width,
            .blur = {width + bleed, height + bleed}};
}

View ItemMapRandomModePresenter::Build() {
    const View light = View().Add(Rays(560), Pulsing(Highlight(), 1.03f)).BIND(animLight).Hidden();
    const View frame = Make<MapFrame>().Height(heightFirstImgMap + 2 * MapFrame::rim).BIND(imgBoder);
    return Stack(light, frame).Pin(Anchor::Center);
}

void ItemMapRandomModePresenter::SetTexture(const ObjRenderMapRandom& snapshot) {
    imgBoder->Show(snapshot.renderTexture, FitSnapshot(snapshot.sizeMap));
}

float ItemMapRandomModePresenter::Position() const {
    return RectOf(GetNode()).AnchoredPosition().x;
}

void ItemMapRandomModePresenter::SetPosition(float x) {
    RectOf(GetNode()).SetAnchoredPosition({x, 0});
    GetNode().SetLocalScale(std::max(centreScale - std::abs(x) * scaleLostPerPixel, 1.f));
}

bool ItemMapRandomModePresenter::IsNearCenter() const {
    return std::abs(Position()) < nearCentre;
}

void ItemMapRandomModePresenter::EnableAnimLight() {
    animLight->SetActive(true);
}

}  // namespace redoubt
