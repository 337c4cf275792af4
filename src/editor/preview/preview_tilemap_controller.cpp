/*
 * Runs the preview scene: a controller that draws one map of the project, and a bar that turns to
 * the next or previous one. The two meet in two observables. A button changes `mapIdRx` through
 * Turn, which then calls LoadMap; LoadMap puts the outcome in `faultRx`, and the bar's
 * subscriptions update the title, the buttons and the notice from these.
 */
#include "editor/preview/preview_tilemap_controller.h"

#include "editor/drawing/map_framer.h"
#include "editor/preview/preview_aircraft_paths.h"
#include "editor/preview/preview_stage.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "map/model/map_data.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void PreviewTilemapController::Start() {
    tilemap = GetNode().AddChild("stage").Add<PreviewStage>();
    aircraftPathController = GetNode().AddChild("airways").Add<PreviewAircraftPathController>();
    // The editor screen, which otherwise does this, is gone meanwhile.
    Subscribe(Application::OnQuit(), [] { Project().Save(); });
    LoadMap();
}

void PreviewTilemapController::LoadMap() {
    // Both go before the attempt, so a map that fails leaves an empty stage under the notice, not
    // the map shown before it.
    tilemap->Clear();
    aircraftPathController->Clear();
    try {
        const MapLayoutConfigItem& layout = Project().currentData.GetMap(mapIdRx->Get());
        const MapData map(layout.data, layout.aircraftPaths, true);
        // The airways come second: if Show throws, none are drawn over a missing map. The fault is
        // reset last, once both have succeeded.
        tilemap->Show(map, layout.theme);
        aircraftPathController->StartPreview(map);
        faultRx.Set({});
    } catch (const std::exception& error) {
        faultRx.Set(error.what());
    }
}

void PreviewTilemapController::Turn(int maps) {
    // LoadMap reads the id from `mapIdRx`, so the id has to change first. Nothing here limits it;
    // the bar does so by hiding the buttons at both ends.
    mapIdRx->Add(maps);
    LoadMap();
}

View UIPreviewTilemap::Build() {
    const auto turner = [](const View& button) { return Stack(button).Size(Theme::touchSize); };
    const View pager = Row(Gap::Medium, turner(IconButton("chevron_left", Tone::blue, 80).BIND(btnPrev)),
                           Value({}, TextStyle::Title).Width(260).BIND(txtStage),
                           turner(IconButton("chevron_right", Tone::blue, 80).BIND(btnNext)));
    const View bar = TopBar(Row(
        Gap::None, Row(Gap::None, EditorButton(Tone::blue, "back", "editor").BIND(btnExit)).Grow(), pager, Spacer()));
    const View notice = Panel(InvalidNotice("invalid map", PlayerText().BIND(txtReason))).Padding(Gap::Huge).Width(900);
    return WithinSafeArea(Column(Gap::None, bar.Height(120),
                                 View().With<MapFramer>().Add(notice.Pin(Anchor::Center).BIND(objInvalidMap)).Grow()));
}

void UIPreviewTilemap::Start() {
    Subscribe(btnExit->onClick, [] { Scenes::Load(SceneName::editor); });
    Subscribe(btnNext->onClick, [] { PreviewTilemapController::instance->NextMap(); });
    Subscribe(btnPrev->onClick, [] { PreviewTilemapController::instance->PrevMap(); });
    Subscribe(*PreviewTilemapController::mapIdRx, [this](int mapId) {
        txtStage->SetText(fmt::format("Map {}", mapId));
        // With 3 maps, map 1 has just the next button, map 2 has both, and map 3 just the previous
        // one.
        btnPrev->SetActive(mapId > 1);
        btnNext->SetActive(mapId < Project().MapCount());
    });
    Subscribe(PreviewTilemapController::instance->faultRx, [this](const std::string& fault) {
        objInvalidMap->SetActive(!fault.empty());
        txtReason->SetText(fault);
    });
}

}  // namespace redoubt
