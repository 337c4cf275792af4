/*
 * Schedules reminders for a player who leaves the game and withdraws them on return. Pausing and
 * quitting both lead to SendNotification, which clears the old schedule, checks the player's
 * consent and queues several kinds of reminder. Each kind ends in CreateSendNotication, which
 * works out the delays of its repeats from local time. Until Init creates impl, the pause and quit
 * handlers do nothing.
 */
#include "online/notifications/system_notification_controller.h"

#include "config/config_manager.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/localization/localization_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/models/time_model.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

// Repeats of each kind of reminder, spaced by its dayDelay.
constexpr int occurrences = 3;

DateTime LocalNow() {
    return TimeMenuController::UtcNow().ToLocalTime();
}

}  // namespace

void SystemNotificationController::Awake() {
    SceneSingleton::Awake();
    Subscribe(Application::OnQuit(), [this] { SendNotification(); });
    Subscribe(Application::OnPause(), [this](bool isPaused) {
        if (isPaused) return SendNotification();
        if (impl) impl->CancelAllNotifications();
    });
}

void SystemNotificationController::Init() {
    impl = std::make_unique<SystemNotificationImplementation_android>();
    // Clears reminders that an earlier run left behind, since the game is open now.
    impl->CancelAllNotifications();
}

void SystemNotificationController::SendNotification() {
    if (!impl) return;
    // Quitting follows going to the background, and must not double the reminders.
    impl->CancelAllNotifications();
    // Checked after the cancelling, so that a player who switched notices off also loses the
    // reminders already queued.
    if (!GetPlayerModel<SettingModel>().notice.Get()) return;

    const auto atReset = [this](NotificationType type, int dayDelay, DateTime utc) {
        // The reset is known in UTC, but the hour and the night check are local: at UTC+9 a reset
        // at 15:00 UTC becomes 0:00 and counts as night.
        const DateTime local = utc.ToLocalTime();
        CreateSendNotication(type, dayDelay, local, local.Hour(), local.Minute(), occurrences);
    };
    using enum NotificationType;
    // The first of these falls at 18:30 two days from today, the next ones five and eight days
    // from today.
    CreateSendNoticationNormal(SelectStage, 3, 18, 30, occurrences);
    CreateSendNoticationNormal(TurretUnlocked, 4, 19, 0, occurrences);
    CreateSendNoticationNormal(UpgradeTurrets, 5, 19, 30, occurrences);
    atReset(MissionReset, 1, GetPlayerModel<TimeModel>().nextDayReset);
    atReset(WeeklyLeaderboardReset, 7,
            ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>().GetTimeResetLeardboard());
    // 21:00 counts as night, so this one also needs the player's consent to night notices.
    CreateSendNoticationNormal(LoginGame, 10, 21, 0, occurrences);
}

void SystemNotificationController::CreateSendNoticationNormal(NotificationType notificationType, int dayDelay,
                                                              int hourSend, int minuteSend, int amountSend) {
    CreateSendNotication(notificationType, dayDelay, LocalNow().AddDays(dayDelay - 1), hourSend, minuteSend,
                         amountSend);
}

void SystemNotificationController::CreateSendNotication(NotificationType notificationType, int dayDelay,
                                                        DateTime lastDayFirstTime, int hourSend, int minuteSend,
                                                        int amountSend) {
    // Only the hour is judged: 8:00 and 20:59 are day, 7:59 and 21:00 are night. Repeats keep the
    // same hour, so one check covers them all.
    if (IsNotificationNight(hourSend) && !GetPlayerModel<SettingModel>().noticeNight.Get()) return;
    const std::string title = LocalizationController::Localize(LocalizeHelper::GetKeyTitleNotication(notificationType));
    const std::string text = LocalizationController::Localize(LocalizeHelper::GetKeyDesNotication(notificationType));
    DateTime previous = LocalNow();
    // Date drops the time of day, leaving midnight as the base for the wanted hour and minute.
    DateTime time = lastDayFirstTime.Date().AddHours(hourSend).AddMinutes(minuteSend);

    // Each delay adds the whole seconds since the occurrence before: only the step from now drops a fraction.
    std::int64_t seconds = 0;
    // Leaving on a Monday at 10:00:00.5 with a delay of 3 days and 18:30 as the time, the steps
    // give 203399, 462599 and 721799 seconds.
    for (int occurrence = 1; occurrence <= amountSend; ++occurrence) {
        seconds += (time - previous).Ticks() / TimeSpan::ticksPerSecond;
        // A moment already past is not sent but stays in the sum: one an hour ago gives -3600, and
        // with a delay of one day the next comes out at 82800.
        if (seconds > 0) {
            impl->SendNotification(title, text, TimeSpan(seconds * TimeSpan::ticksPerSecond));
            Log::Debug("[PUSH NOTIFICATION] \"{}\" number {} in {} s, at {} ({} UTC)", EnumName(notificationType),
                       occurrence, seconds, time.ToString(), time.ToUniversalTime().ToString());
        }
        previous = time;
        time = time.AddDays(dayDelay);
    }
}

}  // namespace redoubt
