/*
 * Reads a piece's shapes, prices, colours and actions on top of the shared entity fields.
 */
#include "foundation/data/grid/GridGPObjectData.h"

#include "engine/content/Fields.h"
#include "run/board/GridGPEntity.h"
#include "run/pieces/actions/GridGPObjectAction.h"

namespace brindlemar {

void GridGPObjectData::Describe(Fields& fields) {
    GridGPEntityData::Describe(fields);
    fields("rotationPrefabs", m_RotationPrefabs);
    // Marked optional because a piece without a merge result is valid and keeps the null pointer.
    fields.Optional("mergeData", m_MergeData);
    fields("dropSlotScaleFactor", m_DropSlotScaleFactor);
    fields("sellingPrice", m_SellingPrice);
    fields("activeColor", m_ActiveColor);
    fields("passiveColor", m_PassiveColor);
    fields("actionPrefabs", m_ActionPrefabs);
}

}  // namespace brindlemar
