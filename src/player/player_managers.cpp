/*
 * Puts the player's managers on one node and gives the ports something to call when nothing real
 * is attached. Real ports should be connected before ConnectNeutralPlayerPorts runs, since it
 * fills only those still open.
 */
#include "player/player_managers.h"

#include "engine/core/port.h"
#include "engine/scene/node.h"
#include "player/controllers/currency_special_controller.h"
#include "player/controllers/game_loop_controller.h"
#include "player/controllers/iap_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/ports/analytics.h"
#include "player/ports/dialogs.h"
#include "player/ports/game_server.h"
#include "player/ports/running_battle.h"
#include "player/ports/store.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {

namespace {

// By default the interface serves as its own neutral form, which requires that it has no pure
// virtual methods.
template <class Interface, class Neutral = Interface>
void ConnectIfOpen() {
    if (!Port<Interface>::IsConnected()) Port<Interface>::template Connect<Neutral>();
}

}  // namespace

void AddPlayerManagers(Node& node) {
    node.Add<PlayerModelManager>();
    node.Add<TimeMenuController>();
    node.Add<GameLoopController>();
    node.Add<CurrencySpecialController>();
    node.Add<IAPController>();
}

void ConnectNeutralPlayerPorts() {
    ConnectIfOpen<AnalyticsPort>();
    // GameServerPort is abstract and cannot be created itself, so a separate class stands in.
    ConnectIfOpen<GameServerPort, OfflineGameServer>();
    ConnectIfOpen<PlayerDialogsPort>();
    ConnectIfOpen<RunningBattlePort>();
    ConnectIfOpen<StorePort>();
}

}  // namespace redoubt
