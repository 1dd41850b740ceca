/*
 * Hands what Write receives to one process-wide sink, or prints it to stderr while that sink is
 * empty.
 */
#include "platform/Log.h"

#include <cstdlib>

namespace brindlemar::Log {
namespace {

Sink& CurrentSink() {
    // Built on first use, so a message logged while other statics are being set up finds it ready.
    static Sink sink;
    return sink;
}

std::string_view Prefix(Severity severity) {
    switch (severity) {
        case Severity::Warning: return "warning: ";
        case Severity::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Redirect(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Write(Severity severity, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(severity, message);
    } else {
        fmt::print(stderr, "{}{}\n", Prefix(severity), message);
    }
}

void Fatal(std::string_view message) {
    // Goes past the sink, straight to stderr.
    fmt::print(stderr, "fatal: {}\n", message);
    std::abort();
}

}  // namespace brindlemar::Log
