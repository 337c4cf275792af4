/*
 * Brings up the editor's long-lived services and its four scenes. StartEditor hangs the managers
 * on one node that is kept across scene changes, hands a builder function for each scene name to
 * Scenes, and finally loads the scene to begin with. Each builder only fills the root node it is
 * given, with a camera where a map is shown, a screen, and the components that work on the map.
 */
#include "editor/start_editor.h"

#include "config/config_manager.h"
#include "editor/drawing/map_framer.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/preview/preview_stage.h"
#include "editor/preview/preview_tilemap_controller.h"
#include "editor/preview/real_time_preview_tilemap_controller.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/ui_choose_tile_map_project.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "framework/localization/localization_controller.h"
#include "widgets/kit/screen.h"
#include "widgets/kit/theme.h"
#include "widgets/overlays/toasts.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

void BuildChooserScene(Node& scene) {
    AddLayer(scene, UiLayer::Screen, Make<UIChooseTileMapProject>());
}

void BuildEditorScene(Node& scene) {
    AddEditorCamera(scene);
    AddLayer(scene, UiLayer::Screen, Make<UITileMapEditor>());
    scene.AddChild("drawing").Add<TileMapEditController>();
}

void BuildPreviewScene(Node& scene) {
    AddEditorCamera(scene);
    scene.AddChild("preview").Add<PreviewTilemapController>();
    AddLayer(scene, UiLayer::Screen, Make<UIPreviewTilemap>());
}

void BuildLivePreviewScene(Node& scene) {
    AddEditorCamera(scene);
    // The stage comes first because the controller on the screen layer is constructed with a
    // reference to it.
    const Ref<PreviewStage> stage = scene.AddChild("stage").Add<PreviewStage>();
    AddLayer(scene, UiLayer::Screen, Make<RealTimePreviewTilemapController>(stage));
}

}  // namespace

void StartEditor(const std::string& projectFolder, bool livePreview) {
    Application::SetTargetFrameRate(60);

    Node& managers = Scenes::Active().AddChild("managers");
    // The managers hang in the scene that is active now, and the Load at the end replaces that
    // scene.
    Scenes::KeepAlive(managers);
    managers.Add<AssetManager>();
    managers.Add<LocalizationController>().LoadLocalizationData(SystemLanguage::English);
    managers.Add<ConfigManager>();
    managers.Add<TileMapDataManager>(projectFolder);
    // Toasts sit with the managers, not in a scene, so a message can stay up while scenes change.
    AddLayer(managers, UiLayer::Toasts, Toasts());

    // All four are registered whatever `livePreview` says, and before Load, which finds a scene by
    // its name.
    Scenes::Register(SceneName::chooseProject, BuildChooserScene);
    Scenes::Register(SceneName::editor, BuildEditorScene);
    Scenes::Register(SceneName::preview, BuildPreviewScene);
    Scenes::Register(SceneName::livePreview, BuildLivePreviewScene);
    Scenes::Load(livePreview ? SceneName::livePreview : SceneName::chooseProject);
}

}  // namespace redoubt
