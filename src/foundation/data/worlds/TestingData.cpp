/*
 * Reads a test set-up and gives it to the run's managers, cards before board pieces.
 */
#include "foundation/data/worlds/TestingData.h"

#include "engine/content/Fields.h"
#include "foundation/data/cards/CardData.h"
#include "run/board/GridManager.h"
#include "run/cards/CardManager.h"

namespace brindlemar {

void TestingData::Describe(Fields& fields) {
    fields("startChoices", m_StartChoices);
    fields("startBlocks", m_StartBlocks);
}

// Both managers are used without a test, so a run must be in progress.
void TestingData::Load() const {
    for (const CardData* card : m_StartChoices) CardManager::Instance()->SelectCard(*card, false);
    for (const std::string& key : m_StartBlocks) GridManager::Instance()->AddGridObject(key);
}

}  // namespace brindlemar
