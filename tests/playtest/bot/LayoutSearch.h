#pragma once

#include "playtest/bot/BoardModel.h"

namespace brindlemar {

/// A layout of the board's pieces that is at least as strong as the present one, and not many drags away from it.
/// The same board always gives the same answer.
Layout FindBetterLayout(const BoardModel& board);
/// The present layout, with the reserve's pieces in the best of the places that are free.
Layout FillGaps(const BoardModel& board);

}  // namespace brindlemar
