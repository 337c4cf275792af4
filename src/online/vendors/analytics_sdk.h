#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/core/task.h"
#include "online/analytics/analytics_events.h"

namespace redoubt {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Missing, Disabled)

/// The service that collects analytics events.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    /// Nothing below may be called before this has yielded `Available`.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual std::string AppId() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace redoubt
