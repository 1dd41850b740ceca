#pragma once

#include <span>
#include <vector>

#include "engine/scene/Handle.h"

namespace brindlemar {

class GridGPObject;
class PieceCatalog;

/// The board's part of the record of an interrupted run: one text a piece, "key|rotation|level" for a drop slot and
/// "key|rotation|level|x|y" for the grid.
namespace BoardRecord {

/// A piece in the player's hand is recorded where it was taken from.
void Save(std::span<const Handle<GridGPObject>> pieces);

/// Makes the recorded pieces on a board that has none. One that cannot be made is left out with an error.
std::vector<GridGPObject*> Restore(const PieceCatalog& catalog);

}  // namespace BoardRecord

}  // namespace brindlemar
