#pragma once

#include <functional>
#include <string>

#include "battle/units/CombatUnit.h"
#include "foundation/records/AnimState.h"

namespace brindlemar {

/// What bosses and their minions share: a small machine of patterns that walks them up to the hero and repeats their
/// attack, and the frame in which a special move is played. Neither frost nor a slow holds the machine up.
class PatternUnit : public CombatUnit {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Freeze(float duration) override;
    void TakeDamage(CombatUnit* from, float damage) override;
    void Die() override;
    void SendStatModifier(std::string_view key, float value, ModifierType type) override;

    /// Each takes a reference value, which the unit multiplies by its own factor.
    virtual void SetDamage(float damage);
    virtual void SetLife(float life);
    void SetSpeed(float speed);
    /// The values before those factors, from which minions take theirs.
    float GetRefDamage() const { return m_RefDamage; }
    float GetRefLife() const { return m_RefLife; }
    float GetRefSpeed() const { return m_RefSpeed; }

protected:
    /// WAIT and MOVE are driven by the frame, the next three by a routine; WIN and DEAD do nothing.
    enum class PatternType { MOVE_TO_START_POS, WAIT, MOVE, ATTACK, SPECIAL, REVIVE, WIN, DEAD };

    void ChangePattern(PatternType pattern);
    /// In seconds since it last set off; 0 unless it is walking.
    float GetWalkingTime() const;
    /// The hero, while it lives.
    static CombatUnit* CheckTarget() { return CheckMainCharacter(); }
    /// The same, but without a hero the unit has won, and stands idle from then on.
    CombatUnit* HeroOrWin();

    /// How close it walks up to the hero, what it then plays over and over, and how long it rests in between.
    virtual float EngageRange() const { return m_AttackRange; }
    virtual const AnimState& CycleState() const { return m_AttackState; }
    virtual float CycleRest() const { return m_AttackFrequency; }
    virtual void ShowWalking();
    /// Once the hero is in range. As a rule this starts the attack cycle.
    virtual void Engage();
    /// False for a unit that engages only at the end of a walk.
    virtual bool EngagesWhileWaiting() const { return true; }
    /// What lands at the hit point of every attack: by default a melee hit.
    virtual void Attack(CombatUnit& hero);
    /// Asked before each step of waiting or walking and after each attack. True when a special move has begun.
    virtual bool CheckSpecialStateChange() { return false; }

    /// Plays the animation once, with `action` at its hit point, and goes back to waiting.
    void PlaySpecial(const AnimState& state, std::function<void()> action);
    /// The two halves of an animation, on either side of its hit point.
    Routine PlayAnimStateBegin(const AnimState& state) { return StepAnimState(&state, 0, state.m_AnimHitPercent); }
    Routine PlayAnimStateEnd(const AnimState& state) { return StepAnimState(&state, state.m_AnimHitPercent, 1); }

    /// In between, all damage is dropped and the unit wears `effect`, if that is set.
    void BeginInvulnerability(Template<SceneObject> effect);
    void EndInvulnerability();

    AnimState m_AttackState;

private:
    void RunFreezeTick();
    void CloseIn();
    Routine AttackCycle();
    Routine SpecialRoutine(const AnimState* state, std::function<void()> action);
    Routine StepAnimState(const AnimState* state, float from, float to);

    std::string m_IdleTrigger;
    std::string m_MoveTrigger;
    std::string m_DeathTrigger;
    float m_DamageFactor = 1;
    float m_LifeFactor = 1;
    float m_SpeedFactor = 1;
    float m_AttackRange = 0;
    float m_AttackFrequency = 0;
    Template<SceneObject> m_HitFX;

    float m_RefDamage = 0;
    float m_RefLife = 0;
    float m_RefSpeed = 0;
    PatternType m_Pattern = PatternType::MOVE_TO_START_POS;
    double m_PatternStartTime = 0;
    float m_FreezeTickRemTime = 0;
    bool m_IsInvul = false;
    Handle<SceneObject> m_InvulFXInstance;
};

}  // namespace brindlemar
