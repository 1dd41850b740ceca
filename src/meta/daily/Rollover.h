#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalTime.h"

namespace brindlemar {

/// The local midnight at which a daily or weekly feature renews, and the countdown to it.
class Rollover {
public:
    explicit Rollover(int periodDays = 1) : m_PeriodDays(periodDays) {}

    /// Takes up the saved midnight. True when that is missing, past or unreadable: a new period has then begun.
    /// `consequence` ends the error about an unreadable one. Save `Text()` afterwards, whatever the answer.
    [[nodiscard]] bool Check(const std::optional<std::string>& saved, std::string_view consequence);
    std::string Text() const { return m_Midnight.Text(); }

    /// Reads the clock. True when the countdown has something new to show, so about once a second.
    [[nodiscard]] bool Tick();
    /// As of the last tick. None from the midnight on, until the next check.
    std::optional<std::chrono::seconds> TimeLeft() const { return m_TimeLeft; }
    /// The first text with "hh:mm:ss" in place of "{Value}", or the second once the time is up.
    std::string CountdownText(std::string_view runningLocKey, std::string_view endedLocKey) const;

private:
    int m_PeriodDays;
    LocalTime m_Midnight;
    std::optional<std::chrono::seconds> m_TimeLeft;
};

}  // namespace brindlemar
