#pragma once

namespace brindlemar {

class Campaign;

/// Closes the current age: clears what belonged to it, pays one of the two rewards in hard currency and moves the
/// saved position to the start of the next age, or of the next timeline after the last one.
void EndAge(Campaign& campaign, int ageHCReward, int timelineHCReward);

}  // namespace brindlemar
