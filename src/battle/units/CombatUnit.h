#pragma once

#include <functional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "battle/units/StatusVisuals.h"
#include "battle/units/Teams.h"
#include "foundation/stats/GameStat.h"

namespace brindlemar {

class Animator;
class CharacterModel;

/// Base of every fighter on the lane: its stats, its life, the three status effects, its death and its removal.
class CombatUnit : public Component {
public:
    /// The attacker may be null.
    using OnDamageTaken = std::function<void(CombatUnit* from, CombatUnit& to, float damage)>;
    using OnDie = std::function<void(CombatUnit& unit)>;

    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void Init(Template<CharacterModel> model);
    /// Brings the unit to life. Playing it again adds only the handlers that are new.
    virtual void Play(int teamId, int enemyTeamId, OnDamageTaken damageHandler, OnDie deathHandler);
    virtual void Stop() { m_IsPlaying = false; }

    virtual void Heal(float amount);
    virtual void TakeDamage(CombatUnit* from, float damage);
    virtual void Die();
    virtual void Destroy();

    /// A status given twice keeps the longer time and the stronger effect. The dead take none.
    virtual void Slow(float duration, float factor);
    virtual void Unslow();
    virtual void Freeze(float duration);
    virtual void Unfreeze();
    /// Each tick takes `tickDamage` as a fraction of the total life.
    virtual void Poison(float duration, float tickDuration, float tickDamage);
    virtual void Unpoison();

    virtual Vec3 GetTargetDir() const { return kForward; }
    /// Whether the projectiles already on their way will finish the unit.
    virtual bool WillBeKilled() const { return false; }

    /// The only way to change a stat. A unit ignores the keys it has no use for.
    virtual void SendStatModifier(std::string_view key, float value, ModifierType type);
    virtual void EnableFeature(std::string_view, const std::vector<float>&) {}

    float GetStat(std::string_view key) const;
    bool HasStat(std::string_view key) const { return m_Stats.contains(key); }
    bool HasFeature(std::string_view key) const { return m_Features.contains(key); }
    /// Null while the feature is off.
    const std::vector<float>* GetFeatureParams(std::string_view key) const;

    Vec3 GetCenter() const { return Object().Position() + kUp * (m_Height * 0.5f); }
    /// Along the lane, which is the only distance that counts in a fight.
    float DistanceTo(Vec3 point) const { return std::abs(Object().Position().x - point.x); }
    float GetLifePercent() const { return GetStat("Life") / GetStat("TotalLife"); }
    int GetTeamId() const { return m_TeamId; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsAlive() const { return m_IsAlive; }
    bool IsSlow() const { return m_IsSlow; }
    bool IsFrozen() const { return m_IsFrozen; }
    bool IsPoisoned() const { return m_IsPoisoned; }
    bool ResistsOneShots() const { return m_NoOneShot; }

    Event<CombatUnit*, CombatUnit&, float> onDamageTaken;
    Event<CombatUnit&> onDie;

protected:
    /// The run's hero while it exists and lives; nobody on the other side takes damage without one.
    static CombatUnit* CheckMainCharacter();

    /// Called after every change of life.
    virtual void RefreshLife() {}
    /// Lets the body lie for a moment, shrinks it and destroys it, unless it is revived first.
    void DestroyUnit();

    StatTable m_Stats;
    FeatureTable m_Features;
    Handle<CharacterModel> m_Model;
    /// The model's, when it has one.
    Handle<Animator> m_Animator;
    StatusVisuals m_StatusVisuals;
    int m_EnemyTeamId = 0;
    bool m_IsAlive = false;
    /// 1 while the unit is not slowed.
    float m_SlowFactor = 1;

private:
    /// Functions cannot be compared, so two handlers count as the same when they come from the same lambda.
    template <class Handler>
    bool CanRegisterCallback(const Handler& handler) const;
    template <class... Args>
    void RegisterCallback(Event<Args...>& event, std::function<void(Args...)> handler);

    void RunPoison(float seconds);
    Routine Remove();

    float m_Height = 1;
    bool m_NoOneShot = false;
    int m_TeamId = 0;
    bool m_IsPlaying = false;
    bool m_IsSlow = false;
    bool m_IsFrozen = false;
    bool m_IsPoisoned = false;
    float m_SlowRemTime = 0;
    float m_FreezeRemTime = 0;
    float m_PoisonRemTime = 0;
    float m_PoisonTickDuration = 0;
    float m_PoisonTickRemTime = 0;
    float m_PoisonTickDamage = 0;
    std::vector<std::type_index> m_HandlerTypes;
};

}  // namespace brindlemar
