#include "foundation/pools/FXScript.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void FXScript::Describe(Fields& fields) {
    fields("particleSystem", m_ParticleSystem);
    fields.Required("id", m_ID);
}

void FXScript::OnWake() {
    m_InitialScale = Object().LocalScale();
}

void FXScript::Play() {
    m_ParticleSystem->Play();
}

void FXScript::ResetSize() {
    Object().SetLocalScale(m_InitialScale);
}

}  // namespace brindlemar
