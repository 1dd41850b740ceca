/*
 * Plays a particle effect and remembers the scale it woke with, so that its pool can undo any
 * resizing when the effect is put away.
 */
#include "foundation/pools/FXScript.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void FXScript::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem);
    fields.Required("id", _ID);
}

void FXScript::OnWake() {
    _initialScale = Object().LocalScale();
}

void FXScript::Play() {
    _particleSystem->Play();
}

void FXScript::ResetSize() {
    Object().SetLocalScale(_initialScale);
}

}  // namespace brindlemar
