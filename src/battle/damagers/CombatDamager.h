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
    void EnableCritical() { m_Rolls.isCritical = true; }
    void EnablePoison() { m_Rolls.isPoison = true; }
    void EnableSlow() { m_Rolls.isSlow = true; }
    void EnableOneShot() { m_Rolls.isOneShot = true; }
    void EnableFreeze(float duration, float damagePercent) { m_Rolls.freeze = {duration, damagePercent}; }
    void EnableDamageOnFrozen(float bonus) { m_Rolls.damageOnFrozen = bonus; }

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
    struct FreezeRoll {
        float duration = 0;
        float damagePercent = 0;
    };

    struct Rolls {
        bool isCritical = false;
        bool isPoison = false;
        bool isSlow = false;
        bool isOneShot = false;
        std::optional<FreezeRoll> freeze;
        float damageOnFrozen = 0;
    };

    Routine FlyAndEnd(Shot shot);
    void InflictStatuses(CombatUnit& target) const;
    void OnEnd();
    void Reset();

    Template<FXScript> m_ThrowFX;
    Template<FXScript> m_HitFX;
    Template<FXScript> m_CriticalHitFX;
    Template<FXScript> m_OneShotHitFX;
    Rolls m_Rolls;
    std::string m_Key;
};

}  // namespace brindlemar
