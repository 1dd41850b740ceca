#pragma once

#include "engine/content/Template.h"

namespace brindlemar {

/// An effect that ends by itself, and where to play it. Without either, nothing plays.
struct SpellEffect {
    Handle<SceneObject> m_Spot;
    Template<SceneObject> m_EffectPrefab;

    void Describe(Fields& fields);
    void PlayEffect() const;
};

}  // namespace brindlemar
