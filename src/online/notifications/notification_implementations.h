#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace redoubt {

class ISystemNotificationImplementation {
public:
    virtual ~ISystemNotificationImplementation() = default;

    /// `trigger` counts from now.
    virtual void SendNotification(const std::string& title, const std::string& text, TimeSpan trigger) = 0;
    /// The scheduled ones and the shown ones.
    virtual void CancelAllNotifications() = 0;
};

/// Posts to the platform's notification centre.
class SystemNotificationImplementation_android : public ISystemNotificationImplementation {
public:
    /// Registers the game's channel, and asks for the permission if that is missing.
    SystemNotificationImplementation_android();

    void SendNotification(const std::string& title, const std::string& text, TimeSpan trigger) override;
    void CancelAllNotifications() override;

private:
    static constexpr const char* channelId = "default_channel";
    static constexpr const char* permission = "android.permission.POST_NOTIFICATIONS";
};

/// For a platform without a notification centre.
class SystemNotificationImplementation_editor : public ISystemNotificationImplementation {
public:
    void SendNotification(const std::string&, const std::string&, TimeSpan) override {}
    void CancelAllNotifications() override {}
};

}  // namespace redoubt
