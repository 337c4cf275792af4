#pragma once

#include <string>

#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace redoubt {

/// The service that takes diagnostic reports, one at a time.
class ReportService {
public:
    virtual ~ReportService() = default;

    virtual Task<> Initialize() = 0;
    /// It belongs to the report that is created next.
    virtual void AddAttachment(const std::string& title, const std::string& fileName, ByteSpan bytes,
                               const std::string& mediaType) = 0;
    virtual void CreateReport() = 0;
    virtual void SetSummary(const std::string& summary) = 0;
    virtual void AddDimension(const std::string& name, const std::string& value) = 0;
    virtual void SetDescription(const std::string& description) = 0;
    /// Yields whether it arrived.
    virtual Task<bool> Send() = 0;
    virtual void ClearOngoingReport() = 0;
};

}  // namespace redoubt
