/*
 * Redraws the selected map when one of two watched files changes: the one that names the selection
 * and the project's layout. The watchers do no more than set a flag on their own threads; Update
 * takes it on the frame, so loading and drawing stay off those threads. Any standard exception
 * from CreateMap ends up in the status text.
 */
#include "editor/preview/real_time_preview_tilemap_controller.h"

#include "editor/drawing/map_framer.h"
#include "editor/preview/preview_stage.h"
#include "editor/project/side_files.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "engine/core/log.h"
#include "map/model/map_data.h"

namespace redoubt {

View RealTimePreviewTilemapController::Build() {
    const View bar = TopBar(Row(Gap::Large, Value("live preview", TextStyle::Title).Tint(Theme::accent),
                                PlayerText("select a map in the editor").AlignText(Align::End).Grow().BIND(txtStatus)));
    return WithinSafeArea(Column(Gap::None, bar.Height(120), View().With<MapFramer>().Grow()));
}

void RealTimePreviewTilemapController::Start() {
    CreateFileWatcher(InterProcessCommunicationModel::FilePath());
    CreateFileWatcher(Project().currentDataFilePath());
}

void RealTimePreviewTilemapController::Update() {
    // Cleared before the reload, so that a save during it makes one more.
    if (hasChangeOnFile.exchange(false)) Reload();
}

void RealTimePreviewTilemapController::CreateFileWatcher(const std::filesystem::path& path) {
    // The callback holds `this`. `watchers` is declared after the flag and so is destroyed before
    // it.
    watchers.push_back(std::make_unique<FileWatcher>(path, [this] { OnChangedFile(); }));
}

void RealTimePreviewTilemapController::Reload() {
    try {
        CreateMap();
        // Takes back the colour that an earlier failure may have left.
        txtStatus->color = Theme::softText;
    } catch (const std::exception& error) {
        txtStatus->SetText(fmt::format("not updated: {}", error.what()));
        txtStatus->color = Theme::bad;
    }
}

void RealTimePreviewTilemapController::CreateMap() {
    if (!Project().DataExist(InterProcessCommunicationModel::FilePath())) Fail("no map has been selected yet");
    // The selection can name a map that the editor has added but not saved, so the id is checked
    // against the layout only after that has been read anew.
    const int mapId = InterProcessCommunicationModel::Load().selectMap;
    Project().LoadCurrentData();
    if (!Project().HasMap(mapId)) Fail("map {} has not been saved yet", mapId);

    // The airways are left empty: this view shows tiles alone.
    tilemap->Show(MapData(Project().GridOf(mapId), {}, true), Project().GetMapTheme(mapId));
    txtStatus->SetText(fmt::format("Map {}", mapId));
}

}  // namespace redoubt
