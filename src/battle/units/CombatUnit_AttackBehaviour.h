#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/stats/GameStat.h"
#include "foundation/stats/GameSystem.h"

namespace brindlemar {

class Animator;
class CombatUnit;

/// How a unit fights once it has reached its opponent. It plays until there is nobody left within its range.
class CombatUnit_AttackBehaviour : public Component {
public:
    struct AttackAnimation {
        std::string m_StateName;
        float m_StateHitPercent = 0.5f;
        /// In seconds; left at 0, it becomes the length of the state.
        float m_Duration = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Init(Animator& animator);
    virtual void Play(CombatUnit& attacker, int targetTeamId, std::function<void()> onEnd);
    /// Ends the attack without calling the attacker back.
    virtual void Cancel();
    void Stop();

    virtual void SendStatModifier(std::string_view key, float value, ModifierType type) = 0;
    bool HasStat(std::string_view key) const { return m_Stats.contains(key); }
    float GetStat(std::string_view key) const { return GameSystem::GetStatValue(m_Stats, key); }

    float GetRange() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }

protected:
    CombatUnit* FindNearestTarget() const;
    void ShowWaiting() const;
    void ShowState(std::string_view state, float time) const;

    std::vector<AttackAnimation> m_AttackAnimations;
    StatTable m_Stats;
    /// Set for as long as the attack is playing.
    Handle<CombatUnit> m_Attacker;

private:
    float m_Range = 1;
    std::string m_WaitTrigger;
    Handle<Animator> m_Animator;
    int m_TargetTeamId = 0;
    std::function<void()> m_Callback;
};

}  // namespace brindlemar
