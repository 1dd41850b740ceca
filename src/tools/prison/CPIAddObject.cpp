/*
 * Passes the object key read from the content to the board's GridManager once for every press of
 * A.
 */
#include "tools/prison/CPIAddObject.h"

#include "engine/Input.h"
#include "engine/content/Fields.h"
#include "run/board/GridManager.h"

namespace brindlemar {

void CPIAddObject::Describe(Fields& fields) {
    fields.Required("objectKey", m_ObjectKey);
}

void CPIAddObject::OnFrame() {
    if (Input::WasKeyPressed("A")) GridManager::Instance()->AddGridObject(m_ObjectKey);
}

}  // namespace brindlemar
