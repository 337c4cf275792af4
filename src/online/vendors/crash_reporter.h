#pragma once

#include <string>

namespace redoubt {

/// The service that tells the developers of a crash: the keys describe what the game was doing, and the lines of log
/// lead up to it. A key keeps its last value until it is set again.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& message) = 0;
};

}  // namespace redoubt
