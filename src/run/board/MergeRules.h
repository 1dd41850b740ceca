#pragma once

namespace brindlemar {

class GridGPObject;
class GridGPSlot;

/// Under the old rules two equal pieces become the piece that their data names. Under the new ones, two equal pieces
/// of one merge level become one of the next level.
bool UsesNewGridRules();

/// Whether the two are a pair, wherever they are.
bool CanMerge(const GridGPObject& dragged, const GridGPObject& target);

/// Where the main block of the result goes when `dragged` is dropped on `target`, which is on the grid. The result
/// covers one of the target's cells at least. None when there is no room for it.
GridGPSlot* FindMergeCell(const GridGPObject& dragged, const GridGPObject& target);

}  // namespace brindlemar
