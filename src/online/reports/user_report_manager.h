#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Files diagnostic reports, one at a time and in order. A failed one is logged and not tried again.
class UserReportManager : public SceneSingleton<UserReportManager> {
public:
    struct AttachmentInfo {
        std::string title, content;
    };

    struct ReportInfo {
        std::string summary{}, description{};
        OrderedMap<std::string, std::string> dimensions{};
        std::vector<AttachmentInfo> attachment{};
    };

    /// Returns at once. The report waits while the service is not ready or is busy.
    void SendReport(ReportInfo reportInfo);
    /// Ends however the service's start does.
    static Task<> Initialize();

private:
    void Start() override { BecomeReady().Forget(); }

    Task<> BecomeReady();
    Task<> SendWaitingReports();
    static Task<> Send(ReportInfo report);

    std::deque<ReportInfo> waitingReports;
    bool isProcessingReport = false;
    bool isInitialzed = false;
};

}  // namespace redoubt
