/*
 * Starts the whole game under a GameDriver, takes it to the menu and checks that what serves each
 * listed port is more than its neutral type. Served turns the state of a port into a string,
 * either the word served or a complaint that holds the port's type name. The test compares these
 * strings, so a failed line tells which port it concerns.
 */
#include <gmock/gmock.h>

#include <typeinfo>

#include "battle/modes/common/battle_tools.h"
#include "devtools/balance/share_sheet.h"
#include "engine/core/port.h"
#include "online/vendors/ad_network.h"
#include "online/vendors/analytics_sdk.h"
#include "online/vendors/attribution_sdk.h"
#include "online/vendors/device_services.h"
#include "online/vendors/in_app_store.h"
#include "online/vendors/report_service.h"
#include "online/vendors/sign_in_services.h"
#include "player/ports/analytics.h"
#include "player/ports/dialogs.h"
#include "player/ports/game_server.h"
#include "player/ports/running_battle.h"
#include "player/ports/store.h"
#include "support/game/game_driver.h"
#include "widgets/ports/dialogs_port.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

/// The name of what serves a port, once it is connected with more than the port's own harmless defaults.
template <class T, class Neutral = T>
std::string Served() {
    if (!Port<T>::IsConnected()) return TypeName<T>() + " is not connected";
    // typeid gives the type of the connected object only if T is polymorphic. For other classes it
    // gives the static type, which with the default Neutral would always read as defaults.
    const std::type_info& served = typeid(Port<T>::Get());
    return served == typeid(Neutral) ? TypeName<T>() + " has only its defaults" : "served";
}

TEST(StartUp, ConnectsEveryPortToTheGamesOwnServices) {
    GameDriver game({}, {.developer = true});
    game.UntilScene(SceneName::menu);
    // GameServerPort passes OfflineGameServer as its neutral type, so being served by exactly that
    // class counts as defaults too.
    for (const std::string& port : {
             Served<DialogsPort>(),
             Served<PlayerDialogsPort>(),
             Served<TutorialPort>(),
             Served<RunningBattlePort>(),
             Served<BalanceLogPort>(),
             Served<AnalyticsPort>(),
             Served<GameServerPort, OfflineGameServer>(),
             Served<StorePort>(),
             Served<ShareSheet>(),
             Served<AnalyticsSdk>(),
             Served<AttributionSdk>(),
             Served<ReportService>(),
             Served<SignInPlugin>(),
             Served<AuthenticationSdk>(),
             Served<InAppStore>(),
             Served<DeviceBridge>(),
             Served<NotificationCentre>(),
             Served<AdNetwork>(),
             Served<AdConsent>(),
         }) {
        EXPECT_EQ(port, "served");
    }
}

}  // namespace
}  // namespace redoubt
