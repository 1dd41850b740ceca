#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Animator;

/// The root of every model of a hero, an enemy or a boss, on the lane or in a menu.
class CharacterModel : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Animator> m_Animator;
    /// Relative to the unit.
    Vec3 m_LifeBarLocalPos{0};
    bool m_HideLifeBarWhenFull = false;
};

}  // namespace brindlemar
