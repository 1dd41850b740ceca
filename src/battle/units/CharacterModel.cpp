/*
 * Binds a model's animator and life bar settings to the named fields of its content.
 */
#include "battle/units/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void CharacterModel::Describe(Fields& fields) {
    fields("animator", m_Animator);
    fields("lifeBarLocalPos", m_LifeBarLocalPos);
    fields("hideLifeBarWhenFull", m_HideLifeBarWhenFull);
}

}  // namespace brindlemar
