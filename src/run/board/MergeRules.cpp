/*
 * Pairs up equal pieces and finds room for what they become, with FindMergeCell relying on
 * CanMerge first and both following the rule set that the remote config switches on.
 */
#include "run/board/MergeRules.h"

#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/remote/FeatureRecords.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPSlot.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {

bool UsesNewGridRules() {
    return RemoteClasses::NewGridSystem::GetConfig().enableSystem;
}

bool CanMerge(const GridGPObject& dragged, const GridGPObject& target) {
    if (&dragged == &target || dragged.GetData() != target.GetData()) return false;
    if (!UsesNewGridRules()) return dragged.GetData()->m_MergeData != nullptr;
    return dragged.GetMergeLevel() != GridGPObject::kNoMergeLevel && dragged.GetMergeLevel() == target.GetMergeLevel();
}

GridGPSlot* FindMergeCell(const GridGPObject& dragged, const GridGPObject& target) {
    if (!CanMerge(dragged, target) || !target.IsAttachedToGrid()) return nullptr;
    if (UsesNewGridRules()) return target.GetMainBlock().GetSlot();

    // Only the old rules get this far, and under them CanMerge has already refused a null
    // m_MergeData.
    const Template<GridGPEntity>& result = dragged.GetData()->m_MergeData->m_EntityPrefab;
    // Every block of the result is tried on every cell of the target, and the first fit wins: a
    // two-block target and a three-block result give at most six tries.
    for (const GridGPBlock* block : target.GetAllBlocks()) {
        for (int i = 0; i < Count(result->GetShape().Blocks()); ++i) {
            const std::vector<GridGPSlot*> cells = result->FitCells(*block->GetSlot(), i, {&dragged, &target});
            if (!cells.empty()) return cells.front();
        }
    }
    return nullptr;
}

}  // namespace brindlemar
