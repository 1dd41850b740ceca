/*
 * Finds where a piece could extend a weapon's chain, by collecting the free cells at the chain
 * ends and fitting each of the piece's in-blocks there.
 */
#include "run/board/Selectors.h"

#include "run/board/BottomGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

/// The cells that the weapons' bullets run into next.
std::vector<const GridGPSlot*> FindChainEnds(const BottomGP& board) {
    std::vector<const GridGPSlot*> ends;
    for (const int weapon : board.GetUnlockedWeaponSlotIndexes()) {
        // A weapon with no pieces offers just its entry cell. Otherwise each out-block of its
        // connected pieces adds the cell to its right.
        ends.push_back(board.GetEntrySlot(weapon));
        board.GetWeaponNode(weapon).ForEachPiece([&ends](const GridGPObject& piece) {
            for (const GridGPBlock* block : piece.GetOutBlocks()) ends.push_back(block->GetSlot()->GetRightLink());
        });
    }
    // Drops missing links and occupied cells, including an entry cell that the chain already
    // covers.
    std::erase_if(ends, [](const GridGPSlot* cell) { return !cell || cell->IsBusy(); });
    return ends;
}

}  // namespace

std::vector<Handle<GridGPSlot>> FindSelectorSlots(const GridGPObject& piece) {
    std::vector<Handle<GridGPSlot>> selectors;
    for (const GridGPSlot* end : FindChainEnds(*BottomGP::Instance())) {
        for (const int inBlock : piece.GetInBlocks()) {
            // Overlapping placements can list the same cell more than once.
            for (GridGPSlot* cell : piece.FitCells(*end, inBlock)) selectors.emplace_back(cell);
        }
    }
    return selectors;
}

}  // namespace brindlemar
