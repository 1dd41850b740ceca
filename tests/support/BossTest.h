#pragma once

#include "battle/bosses/frame/CombatUnit_Boss.h"
#include "battle/hero/CombatUnit_Character.h"
#include "engine/scene/Scene.h"
#include "support/BoardTest.h"

namespace brindlemar {

/// A run resumed at the last wave of a level of the first age, with the bosses on and a hero who does no damage and
/// has life to spare: the test deals the blows.
class BossTest : public BoardTest {
protected:
    static constexpr float kHeroLife = 1e6f;

    struct Setup {
        int weapons = 1;
        int revives = 0;
    };

    /// Returns in the frame in which the boss of that name appears.
    void Meet(std::string_view boss, Setup setup);
    void Meet(std::string_view boss) { Meet(boss, {}); }

    static CombatUnit_Character& Hero();
    /// The living enemies that can be aimed at, the boss aside.
    std::vector<CombatUnit*> Minions() const;
    /// Takes that fraction of the unit's total life.
    static void Hurt(CombatUnit& unit, float fraction);
    static bool IsHeroHurt() { return Hero().GetStat("Life") < kHeroLife; }
    static bool IsWeaponUnder(std::string_view feature);
    /// What a bullet piece shows.
    static int BulletsOf(const GridGPObject& piece);

    template <class T>
    static int CountOf() {
        return static_cast<int>(Scenes::Root().GetAllBelow<T>().size());
    }

    [[nodiscard]] bool Soon(const std::function<bool()>& condition) { return m_Game->WaitUntil(condition, 30); }
    /// Covers every other cell with a +1, which leaves a bomb no choice.
    void FillGridBut(Vec2i freeCell);
    /// Kills whatever stands until the level ends.
    void KillEverything();

    Handle<CombatUnit_Boss> m_Boss;
    /// Whether each end of the level was a win.
    std::vector<bool> m_Endings;

private:
    Subscription m_Ending;
};

}  // namespace brindlemar
