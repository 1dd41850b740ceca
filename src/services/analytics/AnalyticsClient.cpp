/*
 * Turns design and progression calls into records of the shared AnalyticsLog, which drops them
 * while it has no file or the player disallows analytics.
 */
#include "services/analytics/AnalyticsClient.h"

#include "engine/content/Names.h"
#include "services/GameServices.h"

namespace brindlemar::AnalyticsClient {

void SendDesignEvent(std::string_view text) {
    GameServices::Current().analytics.Record("design", {{"text", text}});
}

void SendProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::string_view part3) {
    // The status is recorded by name, not by number.
    GameServices::Current().analytics.Record(
        "progression", {{"status", EnumName(status)}, {"part1", part1}, {"part2", part2}, {"part3", part3}});
}

}  // namespace brindlemar::AnalyticsClient
