#pragma once

#include "battle/bosses/frame/PatternUnit.h"
#include "battle/units/IEnemy.h"

namespace brindlemar {

class BossView;
class CombatDamager;

/// Base of the bosses, one of which is the whole last wave of a level. It announces itself with the arrival splash and
/// shows its life on the board's boss bar.
class CombatUnit_Boss : public PatternUnit, public IEnemy {
public:
    void Init(Template<CharacterModel> model) override;
    void Die() override;

    const EnemyData* GetEnemyData() const override { return m_EnemyData; }
    void SetEnemyData(const EnemyData& data) override;
    void SetDamage(float damage) override { PatternUnit::SetDamage(damage); }
    void SetLife(float life) override { PatternUnit::SetLife(life); }

protected:
    static BossView& Bar();

    void RefreshLife() override;
    void Shoot(Template<CombatDamager> bullet, Vec3 from, CombatUnit& hero, float damage);
    /// At `spot`, but as a child of the board, where it flies to.
    template <class Orb>
    static Orb& CreateOrb(const Template<Orb>& prefab, const SceneObject& spot) {
        return *prefab.SpawnAt(spot.Position(), &Board());
    }
    /// True once more than `period` seconds of game time have passed since `lastTime`, which then starts again.
    static bool Lap(double& lastTime, float period);

private:
    static SceneObject& Board();

    const EnemyData* m_EnemyData = nullptr;
};

}  // namespace brindlemar
