/*
 * Lets the designer open the saved project, archive it or begin without one, and then goes on to
 * the editor scene. Build creates a question for both cases, and Start shows the one that fits the
 * project file. Each button passes its own preparation to GoToEditor, which runs it before it
 * loads the configs and the scene.
 */
#include "editor/screen/ui_choose_tile_map_project.h"

#include "config/config_manager.h"
#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/editor_widgets.h"
#include "engine/core/date_time.h"
#include "engine/scene/scenes.h"
#include "framework/utils/files.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

void OpenProject() {
    Project().LoadCurrentData();
    Project().LoadOldData();
}

void ArchiveProject() {
    const DateTime now = DateTime::Now();
    // The numbers are not padded, so five past nine and seven seconds gives "9h-5m-7s". The
    // seconds keep apart two archives made within the same minute.
    const std::string name = fmt::format("tilemap_layout archived at {}h-{}m-{}s {}d-{}m-{}y.txt", now.Hour(),
                                         now.Minute(), now.Second(), now.Day(), now.Month(), now.Year());
    // The file is renamed before the maps in memory are dropped, so if the rename throws, they are
    // kept.
    StaticUtils::RenameFile(Project().currentDataFilePath(), name, true);
    // An "open" that failed on the reference file has left the maps loaded.
    Project().currentData = {};
}

View Question(const View& text, const View& buttons) {
    return Column(Gap::Large, Well(text).Padding(Gap::Large), buttons);
}

View Answer(Tone tone, const std::string& glyph, std::string caption) {
    return GlyphButton(tone, glyph, Value(std::move(caption), TextStyle::Button));
}

}  // namespace

View UIChooseTileMapProject::Build() {
    const std::string path = StaticUtils::ToFriendlyPath(Project().currentDataFilePath());
    const View exist = Question(
        PlayerText("found a saved project at\n" + path + "\nwhat should I do?").Bind(uiExist.txtDesc, "txtDesc"),
        ButtonRow(Answer(Tone::blue, "plus", "archive it, start anew").Bind(uiExist.btnCreate, "btnCreate"),
                  Answer(Tone::green, "pencil", "open it").Bind(uiExist.btnOpen, "btnOpen")));
    const View nonExist =
        Question(PlayerText("there is no project yet at\n" + path),
                 ButtonRow(Answer(Tone::green, "plus", "create one").Bind(uiNonExist.btnCreate, "btnCreate")));
    // Both questions share one place in the stack, so Start has to hide one of them.
    const View panel = Panel(Stack(exist.BIND(parentDataExist), nonExist.BIND(parentDataNonExist))).Padding(Gap::Huge);
    return View().Add(Backdrop(), Column(Gap::Medium, Picture("ui/picture/logo").Size(720, 315),
                                         Ribbon(Value("map editor", TextStyle::Heading), Tone::blue), panel.Width(1300))
                                      .Centered());
}

void UIChooseTileMapProject::Start() {
    const bool exists = Project().IsCurrentDataExist();
    parentDataExist->SetActive(exists);
    parentDataNonExist->SetActive(!exists);
    Subscribe(uiExist.btnOpen->onClick, [this] { GoToEditor(OpenProject); });
    Subscribe(uiExist.btnCreate->onClick, [this] { GoToEditor(ArchiveProject); });
    // Nothing has to be loaded or moved here, so the preparation is empty.
    Subscribe(uiNonExist.btnCreate->onClick, [this] { GoToEditor([] {}); });
}

void UIChooseTileMapProject::GoToEditor(const std::function<void()>& prepare) {
    // Once a scene load has been asked for, further clicks are ignored, so a project cannot be
    // archived and then opened as well.
    if (isLeaving) return;
    // Attempt returns false if any step throws, which leaves isLeaving false and the buttons
    // usable for another try. The scene is loaded last, so it is never asked for after a failed
    // preparation.
    isLeaving = Attempt([&] {
        prepare();
        ConfigManager::instance->LoadAllConfigs();
        Scenes::Load(SceneName::editor);
    });
}

}  // namespace redoubt
