#include "app/game_dialogs.h"
#include "app/wiring.h"
#include "battle/battle_scene.h"
#include "online/online_services.h"
#include "player/player_managers.h"
#include "widgets/dialogs/player_dialogs.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

void ConnectPorts() {
    Port<DialogsPort>::Connect<GameDialogs>();
    Port<PlayerDialogsPort>::Connect<PlayerDialogs>();
    Port<TutorialPort>::Connect<TutorialPort>();
    ConnectBattlePorts();
    ConnectOnlineServices();
    ConnectNeutralPlayerPorts();
}

}  // namespace redoubt
