#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace redoubt {

/// What a phone knows of itself and of its other applications.
class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;

    /// Whether some application takes this address.
    virtual bool CanView(const std::string& uri) const = 0;
    /// Hands it to that application; throws when there is none.
    virtual void View(const std::string& uri) = 0;
    virtual std::vector<std::string> InstalledPackages() const = 0;
    /// The cellular network's two-letter country; empty without one.
    virtual std::string GetNationalCode() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
};

struct NotificationChannel {
    std::string id, name, description;
};

struct LocalNotification {
    std::string channelId, title, text, smallIcon;
    bool isBigText = false;
    DateTime fireTime;  ///< On the device's local clock.
};
BOOST_DESCRIBE_STRUCT(LocalNotification, (), (channelId, title, text, smallIcon, isBigText, fireTime))

/// Shows notifications while the game is not running.
class NotificationCentre {
public:
    virtual ~NotificationCentre() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace redoubt
