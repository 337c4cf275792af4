/*
 * Stands in for three reporting services by writing what they are given to journals. Analytics and
 * attribution write an entry for each event, while a report is put together over several calls and
 * written by Send. Changed user properties and attachments wait in memory until the next event or
 * report takes them, and std::exchange empties them in the same step, so none is carried twice.
 */
#include "engine/core/port.h"
#include "framework/json/json.h"
#include "online/standins/journal.h"
#include "online/standins/stand_ins.h"
#include "online/vendors/analytics_sdk.h"
#include "online/vendors/attribution_sdk.h"
#include "online/vendors/report_service.h"

namespace redoubt {
namespace {

class AnalyticsJournal : public AnalyticsSdk {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override {
        // Like any such service it is ready only some time after the start.
        co_await Delay(0.2);
        co_return DependencyStatus::Available;
    }

    std::string AppId() const override { return "stand-in"; }
    void SetUserId(const std::string& id) override { SetUserProperty("user_id", id); }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        // A value that is already known is dropped: setting "level" to "5" twice puts it into one
        // entry. The map user keeps the last value of each property, and changes holds those that
        // the next event has yet to carry.
        if (user.contains(name) && user[name] == value) return;
        user[name] = changes[name] = value;
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        Json entry{{"time", DateTime::UtcNow().ToUnixSeconds()}, {"event", name}, {"parameters", Json::object()}};
        for (const auto& [key, value] : parameters) {
            // The visitor builds the JSON from the type the variant holds, so values are not all
            // turned into text.
            entry["parameters"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);
        }
        if (!changes.empty()) entry["user"] = ToJson(std::exchange(changes, {}));
        journal.Append(entry);
    }

private:
    Journal journal{"analytics"};
    /// An entry carries only the properties that have changed since the one before.
    OrderedMap<std::string, std::string> user, changes;
};

class AttributionJournal : public AttributionSdk {
public:
    void Start(Options options) override { environment = options.environment; }
    void TrackEvent(const AttributionEvent& event) override { Append("event", ToJson(event)); }
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override { Append("adRevenue", ToJson(revenue)); }

private:
    // The kind becomes the key of the record, so the two sorts of entry can be told apart by that
    // key.
    void Append(const char* kind, const Json& record) const {
        journal.Append({{"environment", EnumName(environment)}, {kind, record}});
    }

    Journal journal{"attribution"};
    // Until Start sets it, this is the enum's zero value.
    AttributionEnvironment environment{};
};

class ReportJournal : public ReportService {
public:
    Task<> Initialize() override { co_await NextFrame(); }

    void AddAttachment(const std::string& title, const std::string&, ByteSpan bytes, const std::string&) override {
        attachments[title] = AsText(bytes);
    }
    // Replaces the whole report, so the summary, dimensions and description have to be set after
    // it, and the attachments added before it.
    void CreateReport() override { report = {{"attachments", std::exchange(attachments, Json::object())}}; }
    void SetSummary(const std::string& summary) override { report["summary"] = summary; }
    void AddDimension(const std::string& name, const std::string& value) override {
        report["dimensions"][name] = value;
    }
    void SetDescription(const std::string& description) override { report["description"] = description; }

    Task<bool> Send() override {
        // The report stays in memory after this, until ClearOngoingReport or the next CreateReport
        // replaces it.
        journal.Append(report);
        co_await NextFrame();
        co_return true;
    }
    void ClearOngoingReport() override { report = {}; }

private:
    Journal journal{"reports"};
    Json attachments = Json::object();
    Json report;
};

}  // namespace

void ConnectJournalStandIns() {
    Port<AnalyticsSdk>::Connect<AnalyticsJournal>();
    Port<AttributionSdk>::Connect<AttributionJournal>();
    Port<ReportService>::Connect<ReportJournal>();
}

}  // namespace redoubt
