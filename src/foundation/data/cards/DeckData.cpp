/*
 * Reads a deck's single field, the card list, which is marked as required.
 */
#include "foundation/data/cards/DeckData.h"

#include "engine/content/Fields.h"
#include "foundation/data/cards/CardData.h"

namespace brindlemar {

void DeckData::Describe(Fields& fields) {
    fields.Required("cards", m_Cards);
}

}  // namespace brindlemar
