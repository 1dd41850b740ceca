#pragma once

#include <limits>
#include <string>

#include "engine/content/Template.h"
#include "engine/math/Color.h"

namespace brindlemar {

class Animator;
class CombatUnit;
class Rig;

/// Makes a model show what happens to the unit that wears it: it flashes and flinches when hit, takes on the colour of
/// a status and dies with an effect. None of it interrupts the walk or the swing. In a menu it does nothing.
class UnitReactions : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

private:
    void OnDamageTaken();
    Color StatusWash() const;

    Handle<Rig> m_Rig;
    Handle<Animator> m_Flinch;
    std::string m_FlinchTrigger;
    /// Keeps a hail of projectiles from turning the figure into a white blot.
    float m_FlinchPeriod = 0;
    Color m_FlashColor;
    float m_FlashDuration = 0;
    Color m_FrozenWash;
    Color m_PoisonWash;
    Color m_SlowWash;
    Template<SceneObject> m_DeathFX;

    Handle<CombatUnit> m_Unit;
    float m_LastFlinchTime = std::numeric_limits<float>::lowest();
};

}  // namespace brindlemar
