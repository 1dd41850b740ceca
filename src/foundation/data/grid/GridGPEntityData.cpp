/*
 * Reads what board entities share; derived types call this first, then add their own fields.
 */
#include "foundation/data/grid/GridGPEntityData.h"

#include "engine/content/Fields.h"
#include "run/board/GridGPEntity.h"

namespace brindlemar {

void GridGPEntityData::Describe(Fields& fields) {
    fields.Required("key", m_Key);
    fields("entityPrefab", m_EntityPrefab);
}

}  // namespace brindlemar
