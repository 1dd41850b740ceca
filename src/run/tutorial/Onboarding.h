#pragma once

#include <string_view>

namespace brindlemar {

/// Sends a step of the "Onboarding" funnel, once for each player.
void TriggerFunnel(std::string_view step);

}  // namespace brindlemar
