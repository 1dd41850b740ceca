/*
 * Reads the grid coordinates of the cells to be disabled.
 */
#include "foundation/data/grid/GridSlotSetupData.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void GridSlotSetupData::Describe(Fields& fields) {
    fields("disabledSlots", m_DisabledSlots);
}

}  // namespace brindlemar
