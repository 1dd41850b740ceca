/*
 * Reads the bomb's countdown and malus after the key and prefab of its base.
 */
#include "foundation/data/grid/GridGPBombData.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void GridGPBombData::Describe(Fields& fields) {
    GridGPEntityData::Describe(fields);
    fields("secBeforeExplosion", m_SecBeforeExplosion);
    fields("malus", m_Malus);
}

}  // namespace brindlemar
