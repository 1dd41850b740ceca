/*
 * Carries out board plans one drag per call of `Act`, and plans again only when the board differs
 * from what it last saw. `Act` drops a plan that no longer fits, asks the planners for a new one
 * if needed, then makes its first move. When no planner has anything to offer the board counts as
 * settled, and what remains is to open the wanted blocker once it can be paid for.
 */
#include "playtest/bot/BoardPlayer.h"

#include "engine/widgets/Pointer.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/wallet/CurrencyManager.h"
#include "playtest/BoardSight.h"
#include "playtest/Playtest.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPDropSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

// The order is the priority: a sale is considered only when there is nothing to merge or
// rearrange.
BoardPlan Think(const BoardModel& board) {
    for (const auto planner : {PlanMerge, PlanLayout, PlanSale}) {
        if (BoardPlan plan = planner(board); !plan.empty()) return plan;
    }
    return {};
}

Vec2 GripOf(const GridGPObject& piece) {
    return piece.GetDropSlot() ? Sight::PointOf(*piece.GetDropSlot()) : Sight::PointOf(piece);
}

// Parking takes the first free slot without checking that there is one, so `IsPossible` has to
// come first.
Vec2 Destination(const Move& move) {
    const BottomGP& board = *BottomGP::Instance();
    if (move.kind == Move::Kind::Place) return Sight::DropPoint(*move.piece, BoardModel::FirstCell(move.place));
    if (move.kind == Move::Kind::Park) return Sight::PointOf(*board.GetFreeDropSlots().front());
    if (move.kind == Move::Kind::Merge) return GripOf(*move.partner);
    return Sight::SellingPoint();
}

bool IsCovered(Vec2 point) {
    return Pointer::WidgetAt(Playtest::FlipY(point)) != nullptr;
}

// The board may have changed since the plan was made, so the handles and the room in the reserve
// are checked again.
bool IsPossible(const Move& move) {
    if (move.kind == Move::Kind::Park && !BottomGP::Instance()->CanAddGridObject()) return false;
    if (!move.piece || (move.kind == Move::Kind::Merge && !move.partner)) return false;
    return !IsCovered(GripOf(*move.piece));
}

}  // namespace

bool BoardPlayer::Act() {
    // `Perform` has already recorded the bot's own last move, so a difference here comes from
    // elsewhere.
    if (NoticeChange()) {
        m_Plan.clear();
        m_IsSettled = false;
    }
    if (m_Plan.empty() && !m_IsSettled) {
        const BoardModel board = BoardModel::Read();
        m_Plan = Think(board);
        m_IsSettled = m_Plan.empty();
        m_WantedBlocker = m_IsSettled ? FindBlockerInTheWay(board) : nullptr;
    }
    if (m_IsSettled) return OpenBlocker();

    const Move move = m_Plan.front();
    m_Plan.pop_front();
    if (Perform(move)) return true;
    // The later moves counted on this one. As the board is not settled, the next call plans
    // afresh.
    m_Plan.clear();
    return false;
}

bool BoardPlayer::Perform(const Move& move) {
    return MakeMove(m_Game, move) && NoticeChange();
}

bool BoardPlayer::OpenBlocker() {
    if (!m_WantedBlocker) return false;
    const int price = m_WantedBlocker->GetData()->GetUnlockPrice();
    const Vec2 point = Sight::PointOf(*m_WantedBlocker);
    // The blocker stays wanted while the money is short, which keeps `IsSaving` true.
    if (!CurrencyManager::Instance()->HasCurrency(GameCurrencyType::InLevel, price) || IsCovered(point)) return false;
    m_Game.Tap(point);
    return true;
}

// Also stores the new fingerprint, so a second call on the same board returns false.
bool BoardPlayer::NoticeChange() {
    const std::size_t now = BoardModel::Fingerprint();
    return std::exchange(m_Fingerprint, now) != now;
}

bool MakeMove(Playtest& game, const Move& move) {
    if (!IsPossible(move)) return false;
    game.Drag(GripOf(*move.piece), Destination(move));
    return true;
}

}  // namespace brindlemar
