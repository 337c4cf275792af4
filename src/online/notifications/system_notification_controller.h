#pragma once

#include <memory>

#include "config/enums/notifications.h"
#include "framework/common/scene_singleton.h"
#include "online/notifications/notification_implementations.h"

namespace redoubt {

/// Reminds an absent player of the game. Everything is scheduled as the game goes to the background or quits, and
/// cancelled when it comes back.
class SystemNotificationController : public SceneSingleton<SystemNotificationController> {
public:
    /// Until this is called, with the player's consents loaded, nothing is scheduled.
    void Init();
    /// Replaces whatever is scheduled by the reminders that the player allows.
    void SendNotification();
    static bool IsNotificationNight(int hourSend) { return hourSend < 8 || hourSend > 20; }

private:
    void Awake() override;

    void CreateSendNoticationNormal(NotificationType notificationType, int dayDelay, int hourSend, int minuteSend,
                                    int amountSend);
    void CreateSendNotication(NotificationType notificationType, int dayDelay, DateTime lastDayFirstTime, int hourSend,
                              int minuteSend, int amountSend);

    std::unique_ptr<ISystemNotificationImplementation> impl;
};

}  // namespace redoubt
