#include "foundation/data/cards/CardData_AddGridObject.h"

#include "engine/content/Fields.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"

namespace brindlemar {

void CardData_AddGridObject::Describe(Fields& fields) {
    CardData::Describe(fields);
    fields.Required("objectKey", m_ObjectKey);
}

bool CardData_AddGridObject::IsElligible() const {
    return CardData::IsElligible() && BottomGP::Instance()->CanAddGridObject();
}

void CardData_AddGridObject::Select(bool isResuming) const {
    // A resumed run gets the piece back with its saved board.
    if (!isResuming) GridManager::Instance()->AddGridObject(m_ObjectKey);
}

}  // namespace brindlemar
