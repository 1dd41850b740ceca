/*
 * Reads the spot's position at each call, so an effect played after the spot has moved appears
 * there.
 */
#include "foundation/records/SpellEffect.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void SpellEffect::Describe(Fields& fields) {
    fields.Optional("spot", m_Spot);
    fields.Optional("effectPrefab", m_EffectPrefab);
}

void SpellEffect::PlayEffect() const {
    if (m_Spot && m_EffectPrefab) m_EffectPrefab.SpawnAt(m_Spot->Position());
}

}  // namespace brindlemar
