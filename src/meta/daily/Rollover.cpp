#include "meta/daily/Rollover.h"

#include "engine/Device.h"
#include "engine/math/Numbers.h"
#include "engine/text/Strings.h"
#include "foundation/localization/Localization.h"
#include "platform/Log.h"

namespace brindlemar {

bool Rollover::Check(const std::optional<std::string>& saved, std::string_view consequence) {
    const std::optional<LocalTime> midnight = saved ? LocalTime::Parse(*saved) : std::nullopt;
    if (saved && !midnight) Log::Error("Can't parse datetime : {}, {}", *saved, consequence);

    const LocalTime now = Device::Now();
    const LocalTime periodEnd = now.StartOfDay().PlusDays(m_PeriodDays);
    const bool isOver = !midnight || *midnight < now;
    // A clock that was set far back must not put the renewal off, but one that only slipped back over a midnight, for
    // winter time or a journey west, must not renew the same day twice.
    const bool isTooFarOff = midnight && *midnight > periodEnd.PlusDays(1);
    m_Midnight = isOver || isTooFarOff ? periodEnd : *midnight;
    m_TimeLeft = std::chrono::seconds::max();
    return isOver;
}

bool Rollover::Tick() {
    if (!m_TimeLeft) return false;
    const auto shown = m_TimeLeft;
    const double seconds = Device::Now().SecondsUntil(m_Midnight);
    m_TimeLeft = seconds < 0 ? std::nullopt : std::optional(std::chrono::seconds(TruncateToInt(seconds)));
    return m_TimeLeft != shown;
}

std::string Rollover::CountdownText(std::string_view runningLocKey, std::string_view endedLocKey) const {
    if (!m_TimeLeft) return std::string(GetTranslation(endedLocKey));
    const std::chrono::hh_mm_ss left(*m_TimeLeft % std::chrono::days(1));
    const std::string clock =
        fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
    return ReplaceAll(GetTranslation(runningLocKey), "{Value}", clock);
}

}  // namespace brindlemar
