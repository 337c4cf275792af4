/*
 * Fills the list of airways in the popup, with a row for each airway and nested rows for its
 * points. The rows do not talk to each other: a click writes the selected airway or point into the
 * drawing controller, and each row shows or hides its parts when that value changes. When points
 * change, the selected airway reads its points from the project again and builds new rows for
 * them.
 */
#include "editor/airways/airway_rows.h"

#include "editor/airways/airway_overlay.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/core/stream.h"

namespace redoubt {

View ItemAircraftPathPresenter::Build() {
    const View head = ChoosableButton(ChosenFace().BIND(highLight), "plane", {}).Add(EditorText().BIND(txtIndex));
    return Column(Gap::None, Pressable(head.Pack(Justify::Start)).BIND(btnSelect),
                  Column(Gap::None).Padding({Gap::Medium, 0, 0, 0}).BIND(parentPoint));
}

// Indexes count from 0, but names and captions from 1: index 0 is "Airway 1" on a node called
// "airway1".
void ItemAircraftPathPresenter::SetData(int index, const GridPath& points) {
    indexPath = index;
    GetNode().name = fmt::format("airway{}", index + 1);
    txtIndex->SetText(fmt::format("Airway {}", index + 1));
    SetPoints(points);
}

void ItemAircraftPathPresenter::SetPoints(const GridPath& points) {
    // Old rows carry fixed indexes and first or last flags, so they are replaced rather than
    // updated.
    parentPoint->DestroyChildren();
    for (int index = 0; index < std::ssize(points); ++index) {
        AddItem<ItemAircraftPointPresenter>(*parentPoint)
            .SetData(index, index == 0, index + 1 == std::ssize(points), points[index]);
    }
}

void ItemAircraftPathPresenter::Start() {
    // The first value is skipped because `SetData` has already filled the rows. Later ones concern
    // only the selected airway; the others keep the rows they have.
    Subscribe(From(Drawing().notifyChangedPointRx).Skip(1), [this] {
        if (IsSelected()) SetPoints(Project().GetAircraftPoints(EditorScreen().selectMap(), indexPath));
    });
    Subscribe(Drawing().indexSelectAircraftPathRx, [this] {
        parentPoint->SetActive(IsSelected());
        highLight->SetActive(IsSelected());
    });
    // A click on the selected airway deselects it, with -1 standing for no selection.
    Subscribe(btnSelect->onClick, [this] { Drawing().indexSelectAircraftPathRx.Set(IsSelected() ? -1 : indexPath); });
}

bool ItemAircraftPathPresenter::IsSelected() const {
    return Drawing().indexSelectAircraftPath() == indexPath;
}

View ItemAircraftPointPresenter::Build() {
    const View face =
        Row(Gap::Small, EditorText().Tint(Theme::gold).Width(48).BIND(txtIndex), EditorText().BIND(txtCoord));
    return Card(View().Background("ui/kit/card_amber").Fill().BIND(highLight))
        .Add(Row(Gap::Tiny, Pressable(face).AlignSelf(Align::Stretch).Grow().BIND(btnSelect),
                 IconButton("arrow_up", Tone::blue, 56).BIND(btnUp),
                 IconButton("arrow_down", Tone::blue, 56).BIND(btnDown)))
        .Padding({Gap::Medium, 2, Gap::Small, Gap::Tiny})
        .Height(68);
}

void ItemAircraftPointPresenter::SetData(int index, bool isFirstPoint, bool isLastPoint, Vec2i cell) {
    indexPoint = index;
    GetNode().name = fmt::format("point{}", index);
    txtIndex->SetText(AirwayPointLabel(index, isLastPoint));
    txtCoord->SetText(fmt::format("({}, {})", cell.x, cell.y));

    // The first point gets no up button and the last no down button, so `MoveTo` is not asked for
    // an index outside the airway. A lone point gets neither.
    Subscribe(Drawing().indexSelectPointRx, [=, this](int selected) {
        highLight->SetActive(selected == index);
        btnUp->SetActive(selected == index && !isFirstPoint);
        btnDown->SetActive(selected == index && !isLastPoint);
    });
    Subscribe(btnSelect->onClick, [this] { Drawing().indexSelectPointRx.Set(indexPoint); });
    Subscribe(btnUp->onClick, [this] { MoveTo(indexPoint - 1); });
    Subscribe(btnDown->onClick, [this] { MoveTo(indexPoint + 1); });
}

// The selection moves along with the point. `indexPoint` still holds the old place during the
// swap: moving point 3 up selects 2, then swaps 3 with 2.
void ItemAircraftPointPresenter::MoveTo(int index) {
    Drawing().indexSelectPointRx.Set(index);
    Drawing().SwapAircraftPoint(indexPoint, index);
}

}  // namespace redoubt
