/*
 * Reads a scenery's prefab and its preview picture, asking for the picture as a required field.
 */
#include "foundation/data/worlds/EnviroData.h"

#include "engine/content/Fields.h"
#include "run/level/Enviro.h"

namespace brindlemar {

void EnviroData::Describe(Fields& fields) {
    fields("enviroPrefab", m_EnviroPrefab);
    fields.Required("enviroPreview", m_EnviroPreview);
}

}  // namespace brindlemar
