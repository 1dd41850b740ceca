/*
 * Decides which drags would improve the board, working on copies of a `BoardModel` and moving
 * nothing itself. Each planner returns its moves in the order they must be made, or an empty plan
 * when it has nothing to offer. Merges and blockers are judged alike: alter a copy, let
 * `FindBetterLayout` arrange it, and compare its power with that of the present layout.
 * `Rearrangement` turns a goal layout into single drags, keeping track of cells and reserve slots
 * as it goes.
 */
#include "playtest/bot/BoardPlan.h"

#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "playtest/bot/LayoutSearch.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

using Kind = Move::Kind;

/// A merge makes room, which is worth a little power.
constexpr float kPowerKeptByAMerge = 0.85f;
// From a power of 100, a blocker is worth opening only if the wider board gets above 110.
constexpr float kGainWorthABlocker = 1.1f;

// Judges the merge by the best layout found after it: from a power of 100, the merged board must
// still reach 85.
bool IsWorthMerging(const BoardModel& board, int dragged, int target) {
    BoardModel merged = board;
    BoardModel::Piece& result = merged.pieces[target];
    result.bullets += board.pieces[dragged].bullets;
    // Under these rules the result takes the shape of another prefab, so its places are found anew
    // and it starts in the reserve, for the search to place.
    if (!UsesNewGridRules()) {
        result.places = board.PlacesFor(result.object->GetData()->m_MergeData->m_EntityPrefab->GetShape());
        merged.layout[target] = 0;
    }
    // Erased last, because this shifts the indices behind `dragged`, `target` perhaps among them,
    // and leaves `result` unusable.
    merged.pieces.erase(merged.pieces.begin() + dragged);
    merged.layout.erase(merged.layout.begin() + dragged);
    return merged.Power(FindBetterLayout(merged)) >= board.Power(board.layout) * kPowerKeptByAMerge;
}

/// Works out in which order the pieces can get to their goals, parking those that are in each other's way.
class Rearrangement {
public:
    // Keeps a reference to the board, which must outlive this object.
    Rearrangement(const BoardModel& board, Layout goal)
        : m_Board(board), m_Goal(std::move(goal)), m_Now(board.layout), m_FreeDropSlots(board.freeDropSlots) {}

    /// Empty when there is too little room to get there.
    BoardPlan Plan() {
        // Ends because a piece at its goal stays there and one moved aside no longer blocks
        // anyone, so each moves twice at most. For two pieces that swap cells, the first steps
        // aside, the second goes home, then the first does.
        while (m_Now != m_Goal) {
            if (!MoveOneHome() && !MoveOneAside()) return {};
        }
        return m_Plan;
    }

private:
    bool MoveOneHome() {
        for (int i = 0; i < Count(m_Now); ++i) {
            if (m_Now[i] != m_Goal[i] && TryMove(i, m_Goal[i])) return true;
        }
        return false;
    }

    // Clears a piece off cells that others want, preferring a spot on the board that no goal needs
    // to a slot in the reserve.
    bool MoveOneAside() {
        const Cells wanted = Covered(m_Goal);
        for (int i = 0; i < Count(m_Now); ++i) {
            if (m_Now[i] == m_Goal[i] || !(m_Now[i] & wanted & ~m_Goal[i])) continue;
            for (const Cells place : m_Board.pieces[i].places) {
                if (!(place & wanted) && TryMove(i, place)) return true;
            }
            if (TryMove(i, 0)) return true;
        }
        return false;
    }

    bool TryMove(int piece, Cells place) {
        // A piece may overlap the cells it lies on now, but not those of another; parking needs a
        // free slot instead.
        if (place ? place & Covered(m_Now) & ~m_Now[piece] : m_FreeDropSlots == 0) return false;
        // Leaving the reserve gives +1, entering it -1, and a move within the board 0. It must run
        // before `m_Now` is overwritten.
        m_FreeDropSlots += !m_Now[piece] - !place;
        m_Now[piece] = place;
        m_Plan.push_back({place ? Kind::Place : Kind::Park, m_Board.pieces[piece].object, place});
        return true;
    }

    const BoardModel& m_Board;
    Layout m_Goal;
    Layout m_Now;
    int m_FreeDropSlots;
    BoardPlan m_Plan;
};

}  // namespace

BoardPlan PlanMerge(const BoardModel& board) {
    BoardPlan detour;
    for (int target = 0; target < Count(board.pieces); ++target) {
        for (int dragged = 0; dragged < Count(board.pieces); ++dragged) {
            GridGPObject* piece = board.pieces[dragged].object;
            GridGPObject* partner = board.pieces[target].object;
            if (!CanMerge(*piece, *partner)) continue;
            const bool isDirect = partner->GetDropSlot() || FindMergeCell(*piece, *partner);
            // A detour needs a free slot for the partner, and one is enough: from then on only
            // direct merges are looked at, as the first of those wins.
            if (!isDirect && (board.freeDropSlots == 0 || !detour.empty())) continue;
            if (!IsWorthMerging(board, dragged, target)) continue;
            const Move merge{.kind = Kind::Merge, .piece = piece, .partner = partner};
            if (isDirect) return {merge};
            detour = {{Kind::Park, partner}, merge};
        }
    }
    return detour;
}

BoardPlan PlanLayout(const BoardModel& board) {
    BoardPlan plan = Rearrangement(board, FindBetterLayout(board)).Plan();
    // An empty first plan means that the better layout is the present one or cannot be reached;
    // filling gaps is the fallback.
    return plan.empty() ? Rearrangement(board, FillGaps(board)).Plan() : plan;
}

BoardPlan PlanSale(const BoardModel& board) {
    if (board.freeDropSlots > 0) return {};
    const BoardModel::Piece* weakest = nullptr;
    for (int i = 0; i < Count(board.pieces); ++i) {
        // Only pieces in the reserve, those without cells, are up for sale; on a tie the first one
        // goes.
        if (!board.layout[i] && (!weakest || board.pieces[i].bullets < weakest->bullets)) weakest = &board.pieces[i];
    }
    return weakest ? BoardPlan{{Kind::Sell, weakest->object}} : BoardPlan{};
}

GridGPBlocker* FindBlockerInTheWay(const BoardModel& board) {
    std::vector<GridGPBlocker*> blockers = BottomGP::Instance()->Object().GetAllBelow<GridGPBlocker>();
    std::ranges::stable_sort(blockers, {}, [](GridGPBlocker* blocker) { return blocker->GetData()->GetUnlockPrice(); });
    // Cheapest first, so the first that pays off is the answer. Each is tried alone, so two that
    // would help only together are not found.
    for (GridGPBlocker* blocker : blockers) {
        const BoardModel wider = board.Without(*blocker);
        if (wider.Power(FindBetterLayout(wider)) > board.Power(board.layout) * kGainWorthABlocker) return blocker;
    }
    return nullptr;
}

}  // namespace brindlemar
