/*
 * Turns grid cells into positions around the middle of the board, and keeps nodes and connectors
 * there when the board is resized. Reset fixes the grid and measures the area, after which
 * AddPlace and AddLine position each new piece at once and record it. LateUpdate replays those
 * records when the size differs from the one last measured.
 */
#include "menu/upgrades/tree_board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "widgets/kit.h"

namespace redoubt {
namespace {

constexpr float lineWidth = 12;
constexpr Vec2 nodeSize{156, 156};
constexpr Color shutLine{0.5f, 0.5f, 0.5f, 1};

}  // namespace

Vec2 TreeShape::PointOf(Vec2i cell, Vec2 area) const {
    const Vec2 counts(Vec2i{columns, rows});
    const float rangeX = std::min(area.x / counts.x, maxRange.x);
    const float rangeY = std::min(area.y / counts.y, maxRange.y);
    // With 3 columns and 2 rows in an area of 900 by 600, both ranges are 300. Cell {0, 0} is then
    // {-1, -0.5} from the middle and lands at {-300, 150}; y is negated because rows count
    // downwards.
    const Vec2 fromMiddle = Vec2(cell) - (counts - Vec2{1, 1}) * 0.5f;
    return {rangeX * fromMiddle.x, -rangeY * fromMiddle.y};
}

View TreeBoard::Build() {
    return View().Add(View().BIND(parentLine), View().BIND(parentItem));
}

void TreeBoard::Reset(const TreeShape& newShape) {
    shape = newShape;
    parentLine->DestroyChildren();
    parentItem->DestroyChildren();
    // The records hold the rects of the children just destroyed, so they must go too, or
    // LateUpdate would arrange them.
    places.clear();
    lines.clear();
    // The first places are computed before the next regular layout may have run, so the size has
    // to be settled now.
    RectOf(GetNode()).ForceLayout();
    area = RectOf(GetNode()).Size();
}

Node& TreeBoard::AddPlace(Vec2i cell) {
    Node& place = View().Pin(Anchor::Center).Size(nodeSize.x, nodeSize.y).AddTo(*parentItem);
    Arrange(places.emplace_back(Place{cell, RectOf(place)}));
    return place;
}

void TreeBoard::AddLine(Vec2i from, Vec2i to, const std::optional<Stream<bool>>& isOpen, float raise) {
    Node& line = View().Background("ui/menu/connector").Pin(Anchor::Center).Name("line").AddTo(*parentLine);
    Arrange(lines.emplace_back(Line{from, to, raise, RectOf(line)}));
    if (!isOpen) return;
    line.Subscribe(*isOpen, [&lineImage = line.Require<Image>()](bool open) {
        lineImage.color = open ? Color::White() : shutLine;
        lineImage.grayscale = open ? 0 : 1;
    });
}

void TreeBoard::LateUpdate() {
    if (area == RectOf(GetNode()).Size()) return;
    area = RectOf(GetNode()).Size();
    for (const Place& place : places) Arrange(place);
    for (const Line& line : lines) Arrange(line);
}

void TreeBoard::Arrange(const Place& place) const {
    place.rect->SetAnchoredPosition(shape.PointOf(place.cell, area));
}

void TreeBoard::Arrange(const Line& line) const {
    const Vec2 raise{0, line.raise};
    const Vec2 from = shape.PointOf(line.from, area) + raise, to = shape.PointOf(line.to, area) + raise;
    const Vec2 span = from - to;
    line.rect->SetSize({lineWidth, std::hypot(span.x, span.y)});
    line.rect->SetAnchoredPosition((from + to) * 0.5f);
    // The unrotated connector is upright, so an end straight above the other gives 0 degrees, and
    // `from` straight to the left of `to` gives 90.
    line.rect->GetNode().SetLocalRotation(std::atan2(-span.x, span.y) * 180 / std::numbers::pi_v<float>);
}

}  // namespace redoubt
