/*
 * Sends log messages to stderr through spdlog and to registered listeners, and reports exceptions
 * that nothing caught. ReportUnhandled first logs the message of the exception, then hands the
 * exception itself to a second set of listeners.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <vector>

#include "engine/core/global.h"

namespace redoubt {
namespace {

struct Listeners {
    std::vector<std::function<void(Log::Level, std::string_view)>> lines;
    std::vector<std::function<void(std::exception_ptr)>> unhandled;
};
// ResetGlobals empties both lists, so listeners have to be added again after it. The logger below
// is a plain static and keeps its threshold.
Global<Listeners> listeners;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("redoubt", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T %l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Native(Log::Level level) {
    switch (level) {
        case Log::Level::Debug: return spdlog::level::debug;
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: break;
    }
    // Error comes here, and so does a value outside the enumeration.
    return spdlog::level::err;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    Logger().log(Native(level), message);
    // The threshold belongs to the spdlog logger alone, so listeners also get messages that it
    // drops.
    for (const auto& listener : listeners->lines) listener(level, message);
}

void Log::SetThreshold(Level level) {
    Logger().set_level(Native(level));
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) {
    listeners->lines.push_back(std::move(listener));
}

// An exception_ptr can't be read directly, so it is rethrown and caught. A thrown value not
// derived from std::exception has no text to offer.
std::string MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

void ReportUnhandled(std::exception_ptr error) {
    Log::Error("unhandled exception: {}", MessageOf(error));
    for (const auto& listener : listeners->unhandled) listener(error);
}

void ListenForUnhandled(std::function<void(std::exception_ptr)> listener) {
    listeners->unhandled.push_back(std::move(listener));
}

}  // namespace redoubt
