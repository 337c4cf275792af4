/*
 * Describes the editor screen's layout: the tool bar on top, and below it the map list, the dock
 * and the workspace side by side. It only places the widgets and binds them to the screen's
 * fields; UITileMapEditor::Start subscribes to them later and fills the map list and the palette.
 */
#include "editor/drawing/map_framer.h"
#include "editor/screen/editor_widgets.h"
#include "editor/screen/ui_tile_map_editor.h"

namespace redoubt {
namespace {

constexpr float mapListWidth = 404;

// The amber face is named "on" so that it can be found again once the nodes exist. Toggle takes it
// as its mark, so a renamed face would no longer be found.
View ToolToggle(const std::string& glyph, std::string caption) {
    return WithFeedback(ChoosableButton(ChosenFace().Name("on"), glyph, std::move(caption)).Then([](Node& node) {
        node.Add<Toggle>().SetMarks(node.Find("on"));
    }));
}

View SmallValue(std::string text = {}) {
    return Value(std::move(text), TextStyle::Small);
}

}  // namespace

View UITileMapEditor::Build() {
    // The dock is an empty stack between the list and the workspace. Popups opened through Dock
    // land there, which leaves the map list uncovered.
    const View body = Row(Gap::Small, MapList(), Stack().BIND(dock), Workspace().Grow())
                          .AlignItems(Align::Stretch)
                          .Padding({Gap::Small, 0, Gap::Small, Gap::Tiny});
    // parentPopup comes after the whole layout, so its popups lie over everything, and it is
    // outside the safe area's wrapper.
    return View().Add(WithinSafeArea(Column(Gap::None, ToolBar(), body.Grow())), View().BIND(parentPopup));
}

View UITileMapEditor::ToolBar() {
    // The caption of btnGenPaths is left empty here, because BindButtons writes "paths" or
    // "airways" into it, depending on the tool.
    return TopBar(
               Row(Gap::Small,
                   Value("map editor", TextStyle::Title).Tint(Theme::accent).AlignText(Align::Start).Width(320),
                   ToolToggle("pencil", "pencil").BIND(togglePencil), ToolToggle("fill", "fill").BIND(toggleFill),
                   ToolToggle("plane", "airway").BIND(toggleAirCraft),
                   Row(Gap::Small, Switch().BIND(toggleAllowEdit), SmallValue("edit")).Padding(Gap::Small, 0), Spacer(),
                   EditorButton(Tone::blue, "route", SmallValue().BIND(txtBtnGenPaths)).BIND(btnGenPaths),
                   EditorButton(Tone::blue, "eye", SmallValue("preview (CTRL+P)").BIND(txtBtnPreview)).BIND(btnPreview),
                   EditorButton(Tone::blue, "back", SmallValue("undo (CTRL+Z)").BIND(txtBtnUndo))
                       .BIND(btnUndo)
                       .Hidden(),
                   EditorButton(Tone::green, "save", SmallValue("save (CTRL+S)").BIND(txtBtnSave)).BIND(btnSave)))
        .Height(120);
}

View UITileMapEditor::MapList() {
    // ScrollToMap works out a row's offset from this column's gap and ItemTileMapList::height. If
    // the gap changes here, it has to change there too.
    return Panel(Column(Gap::Small, EditorButton(Tone::green, "plus", "new map").BIND(btnCreateNew),
                        ScrollDown(Column(Gap::Tiny).Padding({0, 0, Gap::Small, 0}).BIND(parentMap))
                            .Grow()
                            .BIND(scrollListMaps),
                        SettingRow("go to map", NumberField().BIND(inputGotoMap))))
        .Padding({Gap::Medium, Gap::Medium, Gap::Medium, 26})
        .Width(mapListWidth);
}

View UITileMapEditor::Workspace() {
    const View palette = Panel(Row(Gap::Tiny).BIND(parentTileToDraw)).Padding({16, 14, 16, 18});
    const View status = Pill(EditorHint().Wrapped(false).Tint(Theme::softText).BIND(txtStatus));
    return Column(Gap::Tiny, palette.AlignSelf(Align::Center), View().With<MapFramer>().Grow().Name("mapArea"),
                  status.AlignSelf(Align::Center));
}

}  // namespace redoubt
