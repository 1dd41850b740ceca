#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace brindlemar::Log {

enum class Severity { Info, Warning, Error };

using Sink = std::function<void(Severity, std::string_view)>;

/// Sends every later message to `sink` instead of the console; an empty sink restores the console.
void Redirect(Sink sink);

void Write(Severity severity, std::string_view message);

/// Stops the program over a broken invariant.
[[noreturn]] void Fatal(std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace brindlemar::Log
