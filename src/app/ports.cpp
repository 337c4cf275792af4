#include "app/game_dialogs.h"
#include "app/start_game.h"
#include "app/wiring.h"
#include "battle/battle_scene.h"
#include "devtools/balance/battle_records.h"
#include "devtools/balance/share_sheet.h"
#include "online/online_services.h"
#include "player/player_managers.h"
#include "tutorial/tutorial_services.h"
#include "widgets/dialogs/player_dialogs.h"

namespace redoubt {

void ConnectPorts() {
    Port<DialogsPort>::Connect<GameDialogs>();
    Port<PlayerDialogsPort>::Connect<PlayerDialogs>();
    ConnectTutorial();
    ConnectBattlePorts();
    if (StartOptions().developer) Port<BalanceLogPort>::Connect<BattleRecords>();
    Port<ShareSheet>::Connect<ShareSheetStandIn>();
    ConnectOnlineServices();
    ConnectNeutralPlayerPorts();
}

}  // namespace redoubt
