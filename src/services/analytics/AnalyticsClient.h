#pragma once

#include <string_view>

namespace brindlemar {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The service that follows how far players get. It needs no setting up.
namespace AnalyticsClient {

void SendDesignEvent(std::string_view text);
/// The three texts go from the widest grouping to the narrowest.
void SendProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::string_view part3);

}  // namespace AnalyticsClient
}  // namespace brindlemar
