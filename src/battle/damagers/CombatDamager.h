#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/content/Template.h"

namespace brindlemar {

class CombatUnit;
class FXScript;

/// One projectile: it is given its damage and its rolled effects when fired, and applies them where its flight ends.
class CombatDamager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Sets off from where the projectile stands, and announces the damage to the target.
    void Play(CombatUnit& from, CombatUnit& to, float damage);
    void Stop();

    /// The pool to go back to; without one the projectile is destroyed when it ends.
    void SetKey(std::string key) { m_Key = std::move(key); }
    void EnableCritical() { m_IsCritical = true; }
    void EnablePoison() { m_IsPoison = true; }
    void EnableSlow() { m_IsSlow = true; }
    void EnableOneShot() { m_IsOneShot = true; }
    void EnableFreeze(float duration, float damagePercent);
    void EnableDamageOnFrozen(float bonus) { m_DamageOnFrozen = bonus; }

    /// Every effect it may show; some may be unset.
    std::array<Template<FXScript>, 4> GetEffects() const {
        return {m_ThrowFX, m_HitFX, m_CriticalHitFX, m_OneShotHitFX};
    }

    Event<CombatDamager&> onEnded;

protected:
    struct Shot {
        Handle<CombatUnit> from;
        Handle<CombatUnit> to;
        float damage = 0;

        /// The target while it exists and lives.
        CombatUnit* LivingTarget() const;
    };

    /// Carries the projectile to its target and calls `MakeDamage` on the way.
    virtual Routine Fly(Shot shot) = 0;
    /// A target that is dead by now takes nothing.
    void MakeDamage(const Shot& shot, Vec3 hitPosition);

private:
    Routine FlyAndEnd(Shot shot);
    void InflictStatuses(CombatUnit& target) const;
    void OnEnd();
    void Reset();

    Template<FXScript> m_ThrowFX;
    Template<FXScript> m_HitFX;
    Template<FXScript> m_CriticalHitFX;
    Template<FXScript> m_OneShotHitFX;
    bool m_IsCritical = false;
    bool m_IsPoison = false;
    bool m_IsSlow = false;
    bool m_IsOneShot = false;
    bool m_IsFreeze = false;
    float m_FreezeDuration = 0;
    /// Of the life that the target has left.
    float m_FreezeDamagePercent = 0;
    float m_DamageOnFrozen = 0;
    std::string m_Key;
};

}  // namespace brindlemar
