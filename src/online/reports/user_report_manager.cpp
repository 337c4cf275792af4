/*
 * Queues reports and passes them to the report service one after another. `BecomeReady` first
 * waits for the service to start and then sends what has gathered; after that `SendReport` starts
 * the sending itself whenever none is running.
 */
#include "online/reports/user_report_manager.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "online/vendors/report_service.h"

namespace redoubt {

Task<> UserReportManager::Initialize() {
    try {
        co_await Port<ReportService>::Get().Initialize();
    } catch (const std::exception& error) {
        Log::Warning("[UserReport] the service did not start: {}", error.what());
    }
}

Task<> UserReportManager::BecomeReady() {
    co_await Initialize();
    // Reached even when the service failed to start, since `Initialize` catches the exception, so
    // waiting reports are still tried.
    isInitialzed = true;
    co_await SendWaitingReports();
}

void UserReportManager::SendReport(ReportInfo reportInfo) {
    waitingReports.push_back(std::move(reportInfo));
    if (isInitialzed && !isProcessingReport) SendWaitingReports().Forget();
}

Task<> UserReportManager::SendWaitingReports() {
    isProcessingReport = true;
    // The entry is removed only after its sending ends. Reports added meanwhile join the back of
    // the queue and are sent by this same loop.
    for (; !waitingReports.empty(); waitingReports.pop_front()) co_await Send(std::move(waitingReports.front()));
    isProcessingReport = false;
}

Task<> UserReportManager::Send(ReportInfo report) {
    ReportService& service = Port<ReportService>::Get();
    for (const auto& [title, content] : report.attachment) service.AddAttachment(title, title, AsBytes(content), {});
    service.CreateReport();
    if (!report.summary.empty()) service.SetSummary(report.summary);
    for (const auto& [name, value] : report.dimensions) service.AddDimension(name, value);
    if (!report.description.empty()) service.SetDescription(report.description);

    const bool arrived = co_await service.Send();
    Log::Error("[UserReport] sending report {} with result={}", report.summary, arrived);
    service.ClearOngoingReport();
}

}  // namespace redoubt
