#pragma once

#include "engine/animation/ParticleEmitter.h"

namespace brindlemar::ExtensionMethodsParticle {

/// Every particle from now on starts in this one colour.
inline void SetColor(ParticleEmitter& effect, Color color) {
    effect.SetStartColor(color);
}

}  // namespace brindlemar::ExtensionMethodsParticle
