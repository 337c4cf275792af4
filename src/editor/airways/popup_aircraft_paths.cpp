/*
 * Docks a panel that lists one map's airways and runs commands on the selected one. Rows are
 * numbered by a running count, which has to match the order of the airways in the project, because
 * the selected index is used to look the airway up there. The number fields are corrected while
 * typing, against the airway selected at that moment, and the commands then read them. Commands
 * that need an airway are hidden and also refused while none is selected.
 */
#include "editor/airways/popup_aircraft_paths.h"

#include "editor/airways/airway_rows.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "framework/utils/parsing.h"

namespace redoubt {

View PopupAircraftPaths::Build() {
    const View add = Pressable(ChoosableButton(ChosenFace().BIND(highLightAddPoint), "plus", "add a point at"));
    const View commands =
        Column(Gap::Tiny, SettingRow(add.BIND(btnAddPoint), NumberField("0").BIND(inputAddPoint)),
               SettingRow(EditorButton(Tone::red, "trash", "remove point").BIND(btnRemovePoint),
                          NumberField("0").BIND(inputRemovePoint)),
               Row(Gap::Small, EditorButton(Tone::blue, {}, "measure").Grow().BIND(btnCalLength),
                   NumberField("0").BIND(inputPoint1), NumberField("1").BIND(inputPoint2)),
               SettingRow(EditorText().TextSize(Theme::smallestText).Tint(Theme::gold).BIND(txtResult),
                          EditorButton(Tone::slate, {}, "redraw").BIND(btnGenerate)));
    return Frame(
        fmt::format("airways of map {}", mapId),
        Column(Gap::Small, Well(ScrollDown(Column(Gap::Tiny).BIND(parentAircraftPath))).Padding(Gap::Small).Grow(),
               commands.BIND(FuncCommon), EditorButton(Tone::green, "plus", "new airway").BIND(btnAddNewAircraftPath)));
}

void PopupAircraftPaths::Start() {
    CloseWhenMapChanges();
    Subscribe(Drawing().isActiveAddPointRx, [this](bool isArmed) { highLightAddPoint->SetActive(isArmed); });
    Subscribe(Drawing().indexSelectAircraftPathRx, [this] { FuncCommon->SetActive(IsCanActive()); });
    BindCommands();
    BindFields();
    // Adds the existing airways in project order, so that row 0 stands for airway 0 and so on.
    for (const GridPath& airway : Project().GetAircraftPoints(mapId)) AddRow(airway);
}

void PopupAircraftPaths::BindCommands() {
    // Wraps a command so that it does nothing without a selected airway, and runs it through
    // `Attempt`. The command is copied into the handler, as the local one ends with this method.
    const auto bind = [this](Button& button, std::function<void()> command) {
        Subscribe(button.onClick, [this, command] {
            if (IsCanActive()) Attempt(command);
        });
    };
    bind(*btnAddPoint, [this] { Drawing().ActiveAddAircraftPoint(IntegerIn(*inputAddPoint)); });
    bind(*btnRemovePoint, [this] { Drawing().RemoveAircraftPoint(IntegerIn(*inputRemovePoint)); });
    bind(*btnGenerate, [] { Drawing().DrawAircraftLine(); });
    bind(*btnCalLength, [this] { Measure(); });
    Subscribe(btnAddNewAircraftPath->onClick, [this] {
        AddRow({});
        // `AddRow` has already raised the count. With two airways present the new row gets index
        // 2, the count becomes 3, and 3 - 1 selects the new row.
        Drawing().indexSelectAircraftPathRx.Set(countPath - 1);
    });
}

void PopupAircraftPaths::BindFields() {
    Subscribe(inputRemovePoint->onValueChanged, [this] { Correct(*inputRemovePoint, 0, 0); });
    // One spare place allows adding behind the last point. With 4 points, a point can be added at
    // 0 to 4 but removed only at 0 to 3.
    Subscribe(inputAddPoint->onValueChanged, [this] { Correct(*inputAddPoint, 0, 1); });
    Subscribe(inputPoint1->onValueChanged,
              [this] { pointFirstCal = TryIntegerIn(*inputPoint1).value_or(pointFirstCal); });
    // Text that is no integer, such as an emptied field, leaves the last good number in force. The
    // second point is pushed past the first only when its own field changes, not when the first
    // one does.
    Subscribe(inputPoint2->onValueChanged,
              [this] { pointSecondCal = Correct(*inputPoint2, pointFirstCal + 1, 0).value_or(pointSecondCal); });
}

bool PopupAircraftPaths::IsCanActive() const {
    return Drawing().indexSelectAircraftPath() != -1;
}

void PopupAircraftPaths::AddRow(const GridPath& points) {
    AddItem<ItemAircraftPathPresenter>(*parentAircraftPath).SetData(countPath++, points);
}

// Needs a selection, as -1 is no valid airway index; callers check `IsCanActive` first.
const GridPath& PopupAircraftPaths::SelectedAirway() const {
    return Project().GetAircraftPoints(mapId, Drawing().indexSelectAircraftPath());
}

std::optional<int> PopupAircraftPaths::Correct(InputField& field, int least, int spare) {
    const std::optional<int> entered = TryIntegerIn(field);
    if (!entered) return std::nullopt;

    int index = std::max(*entered, least);
    // The upper bound is applied last and wins over `least`: with 4 points and a least of 6 the
    // result is 3. The size is cast before 1 is taken off, since an unsigned 0 - 1 would wrap
    // round; an empty airway thus gives 0.
    if (IsCanActive()) index = std::min(index, std::max(0, static_cast<int>(SelectedAirway().size()) - 1 + spare));
    // Writes without notifying, or the correction would call the field's own handler again.
    if (index != *entered) field.SetTextWithoutNotify(std::to_string(index));
    return index;
}

void PopupAircraftPaths::Measure() {
    // Correction against a short airway can leave the second point before the first. The previous
    // result then stays on show.
    if (pointSecondCal < pointFirstCal) return;
    const GridPath& airway = SelectedAirway();
    double length = 0;
    // Adds up the segments between neighbours: from 1 to 3 these are 1-2 and 2-3. The bounds are
    // checked again because the stored numbers may come from a longer airway; the sum then ends at
    // the last point.
    for (int k = pointFirstCal; k >= 0 && k < pointSecondCal && k + 1 < std::ssize(airway); ++k) {
        length += Distance(Vec2(airway[k]), Vec2(airway[k + 1]));
    }
    txtResult->SetText("Result: " + StaticUtils::DoubleToString(length));
}

}  // namespace redoubt
