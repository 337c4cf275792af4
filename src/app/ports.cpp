/*
 * Binds the interfaces that other layers call through to the classes that serve them. StartGame
 * runs it before it asks for the first scene, so these ports are in place when the first component
 * is built.
 */
#include "app/game_dialogs.h"
#include "app/start_game.h"
#include "app/wiring.h"
#include "battle/battle_scene.h"
#include "devtools/balance/battle_records.h"
#include "devtools/balance/share_sheet.h"
#include "framework/localization/chosen_language.h"
#include "online/online_services.h"
#include "player/models/setting_model.h"
#include "player/player_managers.h"
#include "player/saves/player_model_manager.h"
#include "tutorial/tutorial_services.h"
#include "widgets/dialogs/player_dialogs.h"

namespace redoubt {
namespace {

class SavedLanguage : public ChosenLanguagePort {
    // The model is looked up at each call and not kept here; the caller gets the observable
    // itself, not a copy of its value.
    const Observable<SystemLanguage>& language() const override { return GetPlayerModel<SettingModel>().language; }
};

}  // namespace

void ConnectPorts() {
    Port<DialogsPort>::Connect<GameDialogs>();
    Port<PlayerDialogsPort>::Connect<PlayerDialogs>();
    ConnectTutorial();
    ConnectBattlePorts();
    // Needs the stored options, so StartGame must have set them first.
    if (StartOptions().developer) Port<BalanceLogPort>::Connect<BattleRecords>();
    Port<ShareSheet>::Connect<ShareSheetStandIn>();
    Port<ChosenLanguagePort>::Connect<SavedLanguage>();
    ConnectOnlineServices();
    ConnectNeutralPlayerPorts();
}

}  // namespace redoubt
