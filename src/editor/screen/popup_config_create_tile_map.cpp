/*
 * Asks for rows, columns and a theme and hands them to actionClose. The OK button runs Confirm
 * inside Attempt, so bad input or a refusal becomes a toast.
 */
#include "editor/screen/popup_config_create_tile_map.h"

#include "editor/screen/editor_widgets.h"

namespace redoubt {

View PopupConfigCreateTileMap::Build() {
    const View form = Column(
        Gap::Medium, Value(fmt::format("config for map {}", mapId), TextStyle::Title).BIND(txtDesc),
        SettingRow("rows", NumberField("11").BIND(inputRows)),
        SettingRow("columns", NumberField("20").BIND(inputColumns)),
        SettingRow("theme", ThemePicker(MapTileTheme::settlement).Width(360).BIND(dropdownTheme)),
        EditorHint("11 rows of 20 columns fill a 16:9 screen."), EditorButton(Tone::green, "check", "OK").BIND(btnOk));
    return View().With<Image>(Theme::dimmer).Add(Panel(form).Padding(Gap::Huge).Width(680).Pin(Anchor::Center));
}

void PopupConfigCreateTileMap::Start() {
    Subscribe(btnOk->onClick, [this] { Attempt([this] { Confirm(); }); });
}

void PopupConfigCreateTileMap::Confirm() {
    // Both numbers are read before anything else happens, so a bad column count never reaches
    // actionClose.
    const int rows = IntegerIn(*inputRows), columns = IntegerIn(*inputColumns);
    if (actionClose) actionClose(rows, columns, static_cast<MapTileTheme>(dropdownTheme->Value()));
    // This comes last: an exception above skips it, and the designer can correct the entry.
    GetNode().Destroy();
}

}  // namespace redoubt
