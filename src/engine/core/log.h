#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace redoubt {

namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Lines below this level are not printed.
void SetThreshold(Level level);
/// Also hands every line to `listener`, until the engine shuts down.
void Listen(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log

/// Throws a `std::runtime_error` with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string MessageOf(std::exception_ptr error);

/// Logs an exception that nobody caught: one from a step, a handler or a forgotten task.
void ReportUnhandled(std::exception_ptr error);
/// Also hands every such exception to `listener`, until the engine shuts down.
void ListenForUnhandled(std::function<void(std::exception_ptr)> listener);

/// Runs game code from the engine: its exception is reported and the frame goes on.
template <class Fn>
void RunGuarded(Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

}  // namespace redoubt
