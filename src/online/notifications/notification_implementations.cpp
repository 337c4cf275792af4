/*
 * Passes reminders to the platform's notification centre through its port. The constructor
 * prepares the channel and the permission, so an object of this class is ready to schedule as soon
 * as it exists. It keeps no list of what it scheduled, and cancelling therefore clears everything
 * at once.
 */
#include "online/notifications/notification_implementations.h"

#include "engine/core/port.h"
#include "online/vendors/device_services.h"

namespace redoubt {

SystemNotificationImplementation_android::SystemNotificationImplementation_android() {
    NotificationCentre& centre = Port<NotificationCentre>::Get();
    // Android shows no notification on a channel it does not know, so this comes before any
    // scheduling, under the same channelId that SendNotification uses.
    centre.RegisterChannel({.id = channelId, .name = "default name", .description = "default description"});
    if (!centre.HasPermission(permission)) centre.RequestPermission(permission);
}

void SystemNotificationImplementation_android::SendNotification(const std::string& title, const std::string& text,
                                                                TimeSpan trigger) {
    // The centre wants a moment and not a delay: a trigger of 90 minutes given at 10:00 fires at
    // 11:30.
    Port<NotificationCentre>::Get().Schedule({.channelId = channelId,
                                              .title = title,
                                              .text = text,
                                              .smallIcon = "icon_0",
                                              .isBigText = true,
                                              .fireTime = DateTime::Now() + trigger});
}

void SystemNotificationImplementation_android::CancelAllNotifications() {
    Port<NotificationCentre>::Get().CancelAll();
}

}  // namespace redoubt
