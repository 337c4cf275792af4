#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace redoubt {

enum class PlatformType { undefined = -1, Editor, Standalone, Android, Ios, Count };

/// Several errors thrown as one.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> errors)
        : std::runtime_error("one or more errors occurred"), innerErrors(std::move(errors)) {}

    std::vector<std::exception_ptr> innerErrors;
};

namespace StaticUtils {

void CopyToClipboard(const std::string& txt);
/// Quits after this frame.
void ExitGame();
PlatformType GetCurrentPlatform();
/// Whether any process has this name.
bool IsAppRunning(const std::string& appName);

/// A picture of one pixel.
Sprite CreateColorTexture(Color color);

/// Waits in engine time. Unlike `Delay`, cancelling it only cuts it short: the caller goes on.
Task<> DelayNonBreak(float secondsDelay, CancellationToken cancellationToken = {});

/// "exception 1=a exception 2=b", with nested aggregates flattened.
std::string AggregateExceptionToString(const AggregateException& aggE);
[[noreturn]] void RethrowException(std::exception_ptr e);

}  // namespace StaticUtils
}  // namespace redoubt
