/*
 * Plays the configured state on each activation with a fresh random value, so that copies need not
 * move in step.
 */
#include "ui/animation/AnimatorRandomize.h"

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void AnimatorRandomize::Describe(Fields& fields) {
    fields("animator", m_Animator);
    fields.Required("stateName", m_StateName);
}

void AnimatorRandomize::OnActivate() {
    m_Animator->Play(m_StateName, Random::Value());
}

}  // namespace brindlemar
