/*
 * Reads the pieces of a set, then checks the list just read, so an empty set is reported.
 */
#include "foundation/data/grid/GridGPSetData.h"

#include "engine/content/Fields.h"
#include "foundation/data/grid/GridGPObjectData.h"

namespace brindlemar {

void GridGPSetData::Describe(Fields& fields) {
    fields("objects", m_Objects);
    fields.Check("objects", !m_Objects.empty(), "needs a piece");
}

}  // namespace brindlemar
