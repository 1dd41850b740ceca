#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace brindlemar {

class CharacterModel;
class CombatUnit;

/// Sets two teams on each other when the space bar is pressed.
class Demo_CombatSystem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// A unit of the scene, and what a run would give it.
    struct Fighter {
        Handle<CombatUnit> m_Unit;
        /// Left out for a unit whose figure is already in the scene.
        Template<CharacterModel> m_Model;
        float m_Life = 1;
        float m_Damage = 1;
        float m_AttackFrequency = 1;

        void Describe(Fields& fields);
        void Equip(int teamId) const;
        void Play(int teamId, int enemyTeamId) const;
    };

    std::vector<Fighter> m_AllyTeam;
    std::vector<Fighter> m_EnemyTeam;
};

}  // namespace brindlemar
