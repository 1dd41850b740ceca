/*
 * Resumes a saved run at the last wave of a boss's level, and lets the test deal the blows. Meet
 * writes the save, gets past the popups and waits for the boss; the other helpers work on the run
 * it leaves behind. Endings are collected from the start through a subscription that the fixture
 * holds.
 */
#include "support/BossTest.h"

#include <fmt/format.h>

#include "battle/units/CombatManager.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/save/SaveManager.h"
#include "run/GameManager.h"
#include "run/pieces/actions/GridGPObjectAction_CreateBullets.h"

namespace brindlemar {
namespace {

constexpr int kLastWave = 14;

/// Past the levels that are played short.
int LevelOf(std::string_view boss) {
    // An unknown name throws from `at` instead of starting some other level.
    const std::map<std::string_view, int> levels = {{"cave-bug", 3}, {"troll", 4},       {"golem", 5}, {"cave-worm", 6},
                                                    {"rider", 7},    {"eye-monster", 8}, {"robot", 9}, {"devil", 10},
                                                    {"slime", 11},   {"dino", 14}};
    return levels.at(boss);
}

}  // namespace

void BossTest::Meet(std::string_view boss, Setup setup) {
    // Doubled braces come out as single ones, so with no revives the text ends in
    // `{"maxReviveCountByRun": 0}}`.
    m_Game.emplace(Playtest::Settings{
        .remoteConfig = fmt::format(
            R"({{"BossFights": {{"enableSystem": true}}, "ReviveConditions": {{"maxReviveCountByRun": {}}}}})",
            setup.revives),
        .prepare = [level = LevelOf(boss)](Preferences& saved) {
            for (const char* flag : {"TutoTrigger", "TutoDone", "Resume", "TimedBonus_IncrementalTimedBonuses_Unlock"})
                saved.SetInt(flag, 1);
            saved.SetInt("Level", level);
            saved.SetInt("Resume_Level", level);
            saved.SetInt("Resume_Wave", kLastWave);
        }});
    m_Game->Wait(0.1f);
    GameManager& game = *GameManager::Instance();
    m_Ending = game.onLevelFinished.Subscribe([this](int, bool won) { m_Endings.push_back(won); });
    for (int i = 0; i < setup.weapons; ++i) game.GetWorld().m_Weapons[i]->Unlock();
    // Has to be set before the popup's continue button resumes the run.
    SaveManager::Instance()->SetResumeCharacterLife(kHeroLife);
    // Whatever the level has unlocked is announced first.
    const auto tapped = [this](std::string_view button) { return m_Game->Tap(button); };
    // Each round tries the info popup first, and a successful tap there ends the round as not
    // done. With two announcements, the third round at the earliest reaches the continue button.
    ASSERT_TRUE(Soon([&] { return !tapped("InfoPopup.OnOkButton") && tapped("ResumePopup.OnContinueButton"); }));

    ASSERT_TRUE(Soon([] { return CountOf<CombatUnit_Boss>() > 0; }));
    m_Boss = Scenes::Root().GetAllBelow<CombatUnit_Boss>().front();
    Hero().SendStatModifier("TotalLife", kHeroLife, ModifierType::OVERRIDE);
    Hero().SendStatModifier("Damage", 0, ModifierType::OVERRIDE);
}

CombatUnit_Character& BossTest::Hero() {
    return *GameManager::Instance()->GetCharacter();
}

// Works on its own copy of the list, so taking the boss out leaves the manager's units alone.
std::vector<CombatUnit*> BossTest::Minions() const {
    std::vector<CombatUnit*> units = CombatManager::Instance()->GetUnits(kEnemyTeam);
    std::erase(units, m_Boss.Get());
    return units;
}

// The fraction is of the total life, not of what is left: 0.5 on a unit with 200 in total deals
// 100, however hurt it already is.
void BossTest::Hurt(CombatUnit& unit, float fraction) {
    unit.TakeDamage(nullptr, unit.GetStat("TotalLife") * fraction);
}

bool BossTest::IsWeaponUnder(std::string_view feature) {
    // Weapon slots can be empty, hence the null check.
    return std::ranges::any_of(Hero().GetWeapons(), [feature](const CombatUnit_CharacterWeapon* weapon) {
        return weapon && weapon->HasFeature(feature);
    });
}

int BossTest::BulletsOf(const GridGPObject& piece) {
    return piece.Object().GetAllBelow<GridGPObjectAction_CreateBullets>().at(0)->GetDisplayedBulletCount();
}

// Fills the grid completely, then clears the wanted cell, because the free slots come in random
// order. Each piece is detached from its drop slot before it is attached to the cell, so drop
// slots do not run out.
void BossTest::FillGridBut(Vec2i freeCell) {
    while (GridGPSlot* cell = Board().GetRandomFreeSlot()) {
        GridGPObject& piece = Add("Plus1Bullets");
        piece.Detach();
        piece.Attach(nullptr, cell, true);
    }
    Manager().RemoveObject(*PieceAt(freeCell));
}

// Strikes again on each check, since more enemies may appear after the first blow. Twice the total
// life is dealt, and a loss ends the wait just as a win does.
void BossTest::KillEverything() {
    EXPECT_TRUE(Soon([this] {
        for (CombatUnit* unit : CombatManager::Instance()->GetUnits(kEnemyTeam)) Hurt(*unit, 2);
        return !m_Endings.empty();
    }));
}

}  // namespace brindlemar
