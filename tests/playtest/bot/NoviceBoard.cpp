/*
 * Plays the board as a beginner would, one drag for each call of Act. Act reads the board into a
 * BoardModel and goes through the reserve from left to right. For each piece it tries a merge with
 * a twin first and a free place second, and stops at the first drag that MakeMove carries out.
 */
#include "playtest/bot/NoviceBoard.h"

#include <bit>
#include <optional>

#include "engine/math/Numbers.h"
#include "playtest/BoardSight.h"
#include "playtest/bot/BoardPlayer.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/MergeRules.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

using Kind = Move::Kind;

/// The reserve's pieces, from the left.
std::vector<int> PiecesInTheReserve(const BoardModel& board) {
    std::vector<int> reserve;
    for (int i = 0; i < Count(board.pieces); ++i) {
        if (board.pieces[i].object->GetDropSlot()) reserve.push_back(i);
    }
    // Model order need not be screen order, so the pieces are sorted by the x of their drop slots.
    std::ranges::sort(reserve, {},
                      [&board](int i) { return Sight::PointOf(*board.pieces[i].object->GetDropSlot()).x; });
    return reserve;
}

/// The first of the twins on the board, in reading order.
std::optional<Move> OntoItsTwin(const BoardModel& board, int dragged) {
    GridGPObject& piece = *board.pieces[dragged].object;
    std::optional<Move> merge;
    int firstCell = 0;
    for (int i = 0; i < Count(board.pieces); ++i) {
        // The lowest set bit is the piece's first cell: cells 0b11000 give 3. A piece in the
        // reserve has no cells and is skipped below, which also keeps the dragged piece from being
        // matched with itself.
        const int cell = std::countr_zero(board.layout[i]);
        GridGPObject& twin = *board.pieces[i].object;
        if (!board.layout[i] || (merge && cell >= firstCell)) continue;
        if (!CanMerge(piece, twin) || !FindMergeCell(piece, twin)) continue;
        merge = Move{.kind = Kind::Merge, .piece = &piece, .partner = &twin};
        firstCell = cell;
    }
    return merge;
}

/// The free place whose first cell comes first in reading order, of those where bullets would reach the piece.
std::optional<Move> IntoTheFirstGap(const BoardModel& board, int dragged) {
    Layout layout = board.layout;
    // Taken before any trial, so that the places tried in the loop do not block one another.
    const Cells taken = Covered(layout);
    std::optional<Move> placing;
    for (const Cells place : board.pieces[dragged].places) {
        if (place & taken || (placing && std::countr_zero(place) >= std::countr_zero(placing->place))) continue;
        layout[dragged] = place;
        // One connected cell of the place is enough.
        if (board.Connected(layout) & place)
            placing = Move{.kind = Kind::Place, .piece = board.pieces[dragged].object, .place = place};
    }
    return placing;
}

}  // namespace

bool NoviceBoard::Act() {
    const std::size_t before = BoardModel::Fingerprint();
    // A drag that left the fingerprint unchanged is not repeated until something alters the board.
    if (before == m_RefusedBoard) return false;
    const BoardModel board = BoardModel::Read();
    for (const int piece : PiecesInTheReserve(board)) {
        std::optional<Move> move = OntoItsTwin(board, piece);
        if (!move) move = IntoTheFirstGap(board, piece);
        if (!move || !MakeMove(m_Game, *move)) continue;
        if (BoardModel::Fingerprint() == before) m_RefusedBoard = before;
        return true;
    }
    return false;
}

}  // namespace brindlemar
