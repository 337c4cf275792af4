/*
 * Works the balance log, the snapshots, auto-play and the screen size from tabs. The balance tab
 * binds its buttons in `Build` and wires them in `Start`; its snapshot buttons ask for
 * confirmation before they touch the stage's data. The other two tabs use rows whose actions
 * convert or store the number and pass it on.
 */
#include "devtools/cheats/tool_tabs.h"

#include "battle/modes/game_play_manager.h"
#include "config/developer_switches.h"
#include "devtools/balance/popup_add_data_to_gg_sheet.h"
#include "devtools/balance/spawn_table_reload.h"
#include "devtools/dev_views.h"
#include "devtools/log_controller.h"
#include "devtools/snapshots/cheat_model_controller.h"
#include "engine/platform/screen.h"
#include "widgets/dialogs/popup_yes_no_ok.h"

namespace redoubt {
namespace {

constexpr int longestEnemyLife = 300;

View Section(const std::string& title, const std::string& note, const View& buttons) {
    return Well(
        Column(Gap::Small, SectionTitle(Value(title, TextStyle::Heading)), Value(note, TextStyle::Note), buttons));
}

void SaveDataToGGSheet() {
    if (BalanceLog::logDataGamePlays->empty()) return ToastManager::DisplayNoLocalizedToast("Data is null");
    PopupManager::OpenPopup<PopupAddDataToGGSheet>().SetDataResultSave().Forget();
}

void AskToSave() {
    // Without a battle there is no stage to save, so the question is not even asked.
    if (!GamePlayManager::instance) return;
    PopupYesNoOk::ShowNoLocalizedYesNo(
        "AFTER SAVING DATA SUCCESSFULLY, OLD DATA WILL BE LOST.\n ARE YOU SURE TO SAVE DATA?",
        [] { CheatModelController::SaveDataStage(*BattleState::stage); }, {.titleKey = "SAVE DATA", .yesKey = "SAVE"});
}

void AskToLoad() {
    if (!GamePlayManager::instance) return;
    // The callback reads the stage when the answer is given, not when the question is shown.
    PopupYesNoOk::ShowNoLocalizedYesNo("ARE YOU SURE TO LOAD DATA?",
                                       [] { CheatModelController::LoadDataStage(*BattleState::stage).Forget(); },
                                       {.titleKey = "LOAD DATA", .yesKey = "LOAD"});
}

}  // namespace

View CheatToolBalancePresenter::Build() {
    return Column(Gap::Medium,
                  Section("Balance log", "The life lost and the ads watched in each wave of each finished stage.",
                          ButtonRow(DevButton(Tone::blue, "document", "Share file").BIND(btnShareDataGameplay),
                                    DevButton(Tone::blue, "cloud_up", "Upload").BIND(btnShareGGSheet))),
                  Section("Snapshot", "One moment of this stage, to come back to.",
                          ButtonRow(DevButton(Tone::amber, "save", "Save").BIND(btnSaveData),
                                    DevButton(Tone::green, "restart", "Load").BIND(btnLoadData)))
                      .BIND(layoutSaveData),
                  DevButton(Tone::violet, "Reload the wave table").Hidden().BIND(btnLoadConfigEnemySpawn));
}

void CheatToolBalancePresenter::Start() {
    // Decided once, when the tab starts: with no battle running, the whole snapshot section is
    // hidden.
    layoutSaveData->SetActive(static_cast<bool>(GamePlayManager::instance));
    // Wired even though the button is hidden, so showing it is enough to bring the tool back. The
    // folder is read at the click.
    Subscribe(btnLoadConfigEnemySpawn->onClick,
              [] { LoadConfigEnemySpawn(LogController::instance->settings.contentFolder + "/tables"); });
    Subscribe(btnShareDataGameplay->onClick, [] { LogController::instance->log.ShareFile(); });
    Subscribe(btnShareGGSheet->onClick, [] { SaveDataToGGSheet(); });
    Subscribe(btnSaveData->onClick, [] { AskToSave(); });
    Subscribe(btnLoadData->onClick, [] { AskToLoad(); });
}

View CheatToolValidatePresenter::Build() {
    return RowsAbove(Value("Switch it on and start a battle: that one and the rest of its mode then play themselves.",
                           TextStyle::Note));
}

void CheatToolValidatePresenter::Start() {
    AddSwitch("toggleEnableAutoPlay", "Auto-play", AutoPlay::isAutoPlayRx());
    // Entered in seconds and stored in milliseconds: 300 becomes 300000. The minimum is lowered
    // from 1 so that 0 can be set.
    AddRow({.itemName = "Time Enemy Alive (s)", .limit = longestEnemyLife, .minVal = 0},
           [](int seconds) { AutoPlay::timeEnemyAliveRx->Set(seconds * 1000); });
}

void CheatToolResolutionPresenter::Start() {
    // Makes the action for one side. `side` refers to the member itself, so the stored action
    // writes `width` or `height` and stays valid as long as the tab does.
    const auto setting = [this](int& side) {
        return [this, &side](int pixels) {
            side = pixels;
            SetResolution();
        };
    };
    // The fields start from the members, 1920 by 1080, and not from the screen's present size.
    AddRow({.itemName = "screen width", .defaultVal = width}, setting(width));
    AddRow({.itemName = "screen height", .defaultVal = height}, setting(height));
}

void CheatToolResolutionPresenter::SetResolution() const {
    // Both sides go together: setting a width of 1280 first gives 1280 by 1080 until the height is
    // set too.
    Screen::Resize({width, height});
}

}  // namespace redoubt
