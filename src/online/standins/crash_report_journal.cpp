#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/port.h"
#include "framework/json/json.h"
#include "online/standins/journal.h"
#include "online/standins/stand_ins.h"
#include "online/vendors/crash_reporter.h"

namespace redoubt {
namespace {

/// Each line of log goes into the journal with the keys as they stand.
class CrashReportJournal : public CrashReporter {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }

    void Log(const std::string& message) override {
        journal.Append({{"time", DateTime::UtcNow().ToUnixSeconds()}, {"log", message}, {"keys", ToJson(keys)}});
    }

private:
    Journal journal{"crash_reports"};
    OrderedMap<std::string, std::string> keys;
};

}  // namespace

void ConnectCrashReportStandIn() {
    Port<CrashReporter>::Connect<CrashReportJournal>();
}

}  // namespace redoubt
