#include "online/online_services.h"

#include "config/game_clock.h"
#include "online/ads/ad_controller.h"
#include "online/ads/watch_ads_manager.h"
#include "online/analytics/adjust_controller.h"
#include "online/analytics/app_tracking_transparency_controller.h"
#include "online/analytics/firebase_controller.h"
#include "online/notifications/system_notification_controller.h"
#include "online/player_ports.h"
#include "online/reports/user_report_manager.h"
#include "online/review/review_manager.h"
#include "online/server/server_api_config.h"
#include "online/server/server_api_controller.h"
#include "online/sign_in/social_sign_in_controller.h"
#include "online/standins/stand_ins.h"
#include "widgets/kit.h"

namespace redoubt {

void ConnectOnlineServices() {
    ConnectJournalStandIns();
    ConnectCrashReportStandIn();
    ConnectSignInStandIns();
    ConnectAdStandIns();
    ConnectDeviceStandIns();
    ConnectTestStore();
    ConnectOnlinePlayerPorts();

    const ServerAPIConfig server = ServerAPIConfig::instance();
    // Both starts are replaced in one assignment, so the clock never holds one new season beside
    // one old.
    GameClock::Seasons() = {.infiniteMode = server.GetStartInfiniteMode(), .randomMode = server.GetStartRandomMode()};
}

void AddOnlineManagers(Node& node) {
    node.Add<ServerAPIController>();
    node.Add<SocialSignInController>();
    node.Add<FirebaseController>();
    node.Add<AdjustController>();
    node.Add<AppTrackingTransparencyController>();
    node.Add<WatchAdsManager>();
    node.Add<ReviewManager>();
    node.Add<SystemNotificationController>();
    node.Add<UserReportManager>();

    // The cover starts hidden and sits in the Loading layer; AdController gets the reference to
    // it.
    const View cover = View().With<Image>(Theme::dimmer).With<Cover>().Name("coverObj").Hidden();
    node.Add<AdController>().coverObj = AddLayer(node, UiLayer::Loading, cover);
}

}  // namespace redoubt
