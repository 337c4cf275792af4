#include "editor/preview/real_time_preview_tilemap_controller.h"

#include "editor/drawing/map_framer.h"
#include "editor/preview/preview_stage.h"
#include "editor/project/side_files.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "map/model/map_data.h"

namespace redoubt {
namespace {

constexpr double secondsBetweenLooks = 0.1;

/// The earliest time there is for a missing file.
std::filesystem::file_time_type LastWriteOf(const std::filesystem::path& path) {
    std::error_code missing;
    return std::filesystem::last_write_time(path, missing);
}

}  // namespace

View RealTimePreviewTilemapController::Build() {
    const View bar = TopBar(Row(Gap::Large, Value("live preview", TextStyle::Title).Tint(Theme::accent),
                                PlayerText("select a map in the editor").AlignText(Align::End).Grow().BIND(txtStatus)));
    return WithinSafeArea(Column(Gap::None, bar.Height(120), View().With<MapFramer>().Grow()));
}

void RealTimePreviewTilemapController::Start() {
    CreateFileWatcher(InterProcessCommunicationModel::FilePath());
    CreateFileWatcher(Project().currentDataFilePath());
    Subscribe(Interval(secondsBetweenLooks), [this] {
        if (HasChangeOnFile()) Reload();
    });
}

void RealTimePreviewTilemapController::CreateFileWatcher(const std::filesystem::path& path) {
    watched.push_back({path, LastWriteOf(path)});
}

bool RealTimePreviewTilemapController::HasChangeOnFile() {
    bool hasChange = false;
    for (WatchedFile& file : watched) {
        const auto lastWrite = LastWriteOf(file.path);
        hasChange |= std::exchange(file.lastWrite, lastWrite) != lastWrite;
    }
    return hasChange;
}

void RealTimePreviewTilemapController::Reload() {
    try {
        CreateMap();
        txtStatus->color = Theme::softText;
    } catch (const std::exception& error) {
        txtStatus->SetText(fmt::format("not updated: {}", error.what()));
        txtStatus->color = Theme::bad;
    }
}

void RealTimePreviewTilemapController::CreateMap() {
    if (!Project().DataExist(InterProcessCommunicationModel::FilePath())) Fail("no map has been selected yet");
    const int mapId = InterProcessCommunicationModel::Load().selectMap;
    Project().LoadCurrentData();
    if (!Project().HasMap(mapId)) Fail("map {} has not been saved yet", mapId);

    tilemap->Show(MapData(Project().GridOf(mapId), {}, true), Project().GetMapTheme(mapId));
    txtStatus->SetText(fmt::format("Map {}", mapId));
}

}  // namespace redoubt
