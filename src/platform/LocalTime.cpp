/*
 * Reads, writes and shifts wall-clock readings kept as a count of microseconds with no time zone.
 * A reading comes from the system clock or from text, which is checked for shape first and for
 * range second. Shifts build a new reading from the count and leave the old one as it was.
 */
#include "platform/LocalTime.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/core.h>

namespace brindlemar {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kPattern = "0000-00-00 00:00:00";
constexpr std::size_t kDateLength = 10;

// A 0 in the pattern stands for any digit, and every other character must match itself. Shape is
// all this checks: 2023-02-30 passes here and fails at date.ok() in Parse.
bool FitsPattern(std::string_view text) {
    if (text.size() != kDateLength && text.size() != kPattern.size()) return false;
    return std::ranges::equal(text, kPattern.substr(0, text.size()), [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

/// Zero past the end of the text.
int NumberAt(std::string_view text, std::size_t offset) {
    int number = 0;
    // from_chars stops at the first character that is no digit, so offset 5 of 2024-05-06 gives 5.
    if (offset < text.size()) std::from_chars(text.data() + offset, text.data() + text.size(), number);
    return number;
}

chrono::seconds TimeOfDay(int hour, int minute, int second) {
    return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

LocalTime LocalTime::FromSystemClock() {
    const auto now = chrono::floor<chrono::microseconds>(chrono::system_clock::now());
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the offset from UTC turns the instant into the wall's reading: at 7200 seconds, 10:00
    // UTC becomes 12:00.
    return LocalTime(Point(now.time_since_epoch() + chrono::seconds(local.tm_gmtoff)));
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    if (!FitsPattern(text)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(NumberAt(text, 0)) / NumberAt(text, 5) / NumberAt(text, 8);
    const int hour = NumberAt(text, 11);
    const int minute = NumberAt(text, 14);
    const int second = NumberAt(text, 17);
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return LocalTime(chrono::local_days(date) + TimeOfDay(hour, minute, second));
}

std::string LocalTime::Text() const {
    // Fractions of a second are dropped, so parsing this text gives back the reading only to the
    // whole second.
    const chrono::hh_mm_ss time(m_Point - StartOfDay().m_Point);
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string LocalTime::DateText() const {
    const chrono::year_month_day date(chrono::floor<chrono::days>(m_Point));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

LocalTime LocalTime::StartOfDay() const {
    // Floor rather than a cast, which would take a reading before 1970 forward to the next
    // midnight.
    return LocalTime(chrono::floor<chrono::days>(m_Point));
}

chrono::weekday LocalTime::Weekday() const {
    return chrono::weekday(chrono::floor<chrono::days>(m_Point));
}

LocalTime LocalTime::PlusDays(int days) const {
    return LocalTime(m_Point + chrono::days(days));
}

LocalTime LocalTime::PlusSeconds(double seconds) const {
    return LocalTime(m_Point + chrono::round<chrono::microseconds>(chrono::duration<double>(seconds)));
}

double LocalTime::SecondsUntil(LocalTime later) const {
    return chrono::duration<double>(later.m_Point - m_Point).count();
}

}  // namespace brindlemar
