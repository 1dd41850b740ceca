#pragma once

#include <deque>

#include "playtest/bot/BoardModel.h"

namespace brindlemar {

class GridGPBlocker;

/// One drag of a piece.
struct Move {
    enum class Kind { Place, Park, Merge, Sell };

    Kind kind;
    Handle<GridGPObject> piece;
    /// For `Place`.
    Cells place = 0;
    /// For `Merge`.
    Handle<GridGPObject> partner;
};

using BoardPlan = std::deque<Move>;

/// The drags that merge one pair, by way of the reserve when the result has no room where they lie.
BoardPlan PlanMerge(const BoardModel& board);
/// The drags that lead to a stronger layout.
BoardPlan PlanLayout(const BoardModel& board);
/// Sells the weakest piece of a full reserve.
BoardPlan PlanSale(const BoardModel& board);
/// The cheapest blocker whose cells the pieces at hand could make good use of; none when there is no such.
GridGPBlocker* FindBlockerInTheWay(const BoardModel& board);

}  // namespace brindlemar
