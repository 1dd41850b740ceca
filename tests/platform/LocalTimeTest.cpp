/*
 * Checks calendar arithmetic around a leap day and how strictly dates are parsed.
 */
#include <gtest/gtest.h>

#include "platform/LocalTime.h"

namespace brindlemar {
namespace {

TEST(LocalTime, CountsDaysOnTheCalendar) {
    const LocalTime evening = *LocalTime::Parse("2028-02-28 23:59:58");
    // The half second is dropped from the text: 58 + 1.5 gives 59.
    EXPECT_EQ(evening.PlusSeconds(1.5).Text(), "2028-02-28 23:59:59");
    EXPECT_EQ(evening.StartOfDay().PlusDays(2).Text(), "2028-03-01 00:00:00");
    EXPECT_EQ(evening.PlusDays(1).DateText(), "2028-02-29");
    EXPECT_EQ(evening.Weekday(), std::chrono::Monday);
    // A date alone means its midnight, two seconds after 23:59:58.
    EXPECT_EQ(evening.SecondsUntil(*LocalTime::Parse("2028-02-29")), 2);
}

TEST(LocalTime, RefusesWhatIsNoDate) {
    // 2026 is no leap year, and even one trailing space is refused.
    for (const char* text : {"", "soon", "2026-02-29", "2026-13-01", "2026-03-01 24:00:00", "2026-03-01 12:00",
                             "2026-03-01T12:00:00", "2026-03--1", "2026-03-01 12:00:00 "}) {
        EXPECT_FALSE(LocalTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace brindlemar
