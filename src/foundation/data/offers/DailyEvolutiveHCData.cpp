/*
 * Reads whether a ladder step is free and its reward, which is marked required.
 */
#include "foundation/data/offers/DailyEvolutiveHCData.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void DailyEvolutiveHCData::Describe(Fields& fields) {
    fields("isFree", m_IsFree);
    fields.Required("hcReward", m_HCReward);
}

}  // namespace brindlemar
