#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brindlemar {

/// A reading of the calendar and the clock on the player's wall. It knows no time zone, so every day has 24 hours
/// and the day after a midnight is the next midnight, whatever summer time does in between.
class LocalTime {
public:
    LocalTime() = default;

    /// What the machine's clock shows. The game asks its `Platform` instead.
    static LocalTime FromSystemClock();
    /// Reads "yyyy-MM-dd HH:mm:ss", or "yyyy-MM-dd" as that day's midnight.
    static std::optional<LocalTime> Parse(std::string_view text);

    /// "yyyy-MM-dd HH:mm:ss" in every language, so that a saved time survives a change of the system's settings.
    std::string Text() const;
    /// "yyyy-MM-dd".
    std::string DateText() const;

    LocalTime StartOfDay() const;
    std::chrono::weekday Weekday() const;
    LocalTime PlusDays(int days) const;
    LocalTime PlusSeconds(double seconds) const;
    /// Negative when `later` has passed.
    double SecondsUntil(LocalTime later) const;

    auto operator<=>(const LocalTime&) const = default;

private:
    using Point = std::chrono::local_time<std::chrono::microseconds>;

    explicit LocalTime(Point point) : m_Point(point) {}

    Point m_Point;
};

}  // namespace brindlemar
