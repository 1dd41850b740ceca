/*
 * Names an attack's timing fields; a hit percent of 0.25 means a quarter through.
 */
#include "foundation/records/AnimState.h"

#include "engine/content/Fields.h"

namespace brindlemar {

void AnimState::Describe(Fields& fields) {
    fields("stateName", m_StateName);
    fields("animDuration", m_AnimDuration);
    fields("animHitPercent", m_AnimHitPercent);
}

}  // namespace brindlemar
