/*
 * Answers the game's questions about the device from StandInConfig and writes local notifications
 * to a journal instead of showing them. A channel has to be registered before a notification is
 * scheduled on it. Both classes come into use through ConnectDeviceStandIns, which binds them to
 * their ports.
 */
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/platform/application.h"
#include "framework/json/json.h"
#include "online/links/quorvex_static_utils.h"
#include "online/standins/journal.h"
#include "online/standins/stand_in_config.h"
#include "online/standins/stand_ins.h"
#include "online/vendors/device_services.h"

namespace redoubt {
namespace {

/// A desktop has no store application, so its pages open in the browser.
class DesktopBridge : public DeviceBridge {
public:
    bool CanView(const std::string& uri) const override { return uri.starts_with(storePage); }

    void View(const std::string& uri) override {
        // Past this check the URI is sure to start with the prefix, so the substr below cannot run
        // past its end.
        if (!CanView(uri)) Fail("no application opens {}", uri);
        Application::OpenUrl(QuorvexConfig::instance().storeDetailsPage + uri.substr(storePage.size()));
    }

    std::vector<std::string> InstalledPackages() const override { return StandInConfig::instance().installedPackages; }
    std::string GetNationalCode() const override { return StandInConfig::instance().countryCode; }
    std::string UniqueIdentifier() const override { return "device-of-" + StandInConfig::instance().account; }

private:
    static constexpr std::string_view storePage = "market://details";
};

/// Shows nothing: its journal lists what is pending.
class NotificationJournal : public NotificationCentre {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
    bool HasPermission(const std::string& permission) const override { return permissions.contains(permission); }
    // Grants at once, without asking. The grant is held in memory and lasts no longer than this
    // object.
    void RequestPermission(const std::string& permission) override { permissions.insert(permission); }

    void Schedule(const LocalNotification& notification) override {
        if (!channels.contains(notification.channelId)) Fail("there is no channel {}", notification.channelId);
        journal.Append(ToJson(notification));
    }
    void CancelAll() override { journal.Clear(); }

private:
    Journal journal{"notifications"};
    // Unlike the journal these are not on disk, so channels have to be registered anew in each
    // run.
    std::set<std::string> channels, permissions;
};

}  // namespace

void ConnectDeviceStandIns() {
    Port<DeviceBridge>::Connect<DesktopBridge>();
    Port<NotificationCentre>::Connect<NotificationJournal>();
}

}  // namespace redoubt
