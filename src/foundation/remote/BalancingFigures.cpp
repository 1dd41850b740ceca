#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/AllRecords.h"
#include "foundation/remote/RemoteCurve.h"
#include "foundation/stats/GameSystem.h"
#include "foundation/utility/Arithmetic.h"
#include "run/waves/WavePlan.h"

// Each record that is read checks the figures with the records below it in this list as they are in force, and with
// the defaults of those above it, which are checked again with its values when they are read: LifeBalancing,
// WeaponBalancing, EnemyBalancing, WeaponShardable, GeneralBalancing, BossFights. No record's check reads one above it,
// so none waits on itself.
namespace brindlemar::RemoteClasses {
namespace {

using Problem = std::optional<std::string>;

/// A world's fixed weapons, or its tiers of variants.
constexpr int kWeaponSlots = 3;

/// A wave that comes within reach of the hero only after this long, or a weapon that fires only after it, cannot be
/// played through. Far slower than that, a step of an enemy is lost on the place it stands at.
constexpr float kLongestWalk = 3600;

Problem Unusable(float figure, std::string_view what) {
    if (std::isfinite(figure)) return std::nullopt;
    return fmt::format("{} {}", what, std::isnan(figure) ? "not a number" : "infinite");
}

/// A weapon that deals less than the smallest float deals nothing, and a level in which neither side can be hurt never
/// ends.
Problem Harmless(float damage, std::string_view what) {
    if (Problem problem = Unusable(damage, what)) return problem;
    if (damage >= std::numeric_limits<float>::min()) return std::nullopt;
    return fmt::format("{} vanish", what);
}

/// A hit smaller than the gap between floats around a life leaves that life as it was.
bool Hurts(float damage, float life) {
    return damage > 0 && life - damage < life;
}

Problem TooLong(float walk, std::string_view who) {
    if (walk <= kLongestWalk) return std::nullopt;
    if (std::isinf(walk)) return fmt::format("{} never reach the hero", who);
    return fmt::format("{} take {:.3g} s to reach the hero", who, walk);
}

/// Without the game's data types, as in the tests of the engine and of the records alone, there is no campaign.
std::vector<const WorldData*> CampaignWorlds() {
    if (!Content::Current().Types().FindAsset(kTypeName<WorldData>)) return {};
    return WorldData::LoadAll();
}

std::string LevelName(int world, int level) {
    return fmt::format("level {} of age {}", level + 1, world + 1);
}

/// What the hero brings to a level of a world before any upgrade: a life, and the hardest hit among its weapons that
/// fire within a level.
struct Hero {
    float life = 0;
    float damage = 0;

    void Arm(float hit, float cooldown) {
        if (cooldown <= kLongestWalk) damage = std::max(damage, hit);
    }
};

struct HeroRecords {
    const WeaponBalancing& weapons;
    const LifeBalancing& life;

    Hero InWorld(const WorldData& world, int worldIndex, const WorldBalancing& balancing) const {
        Hero hero{.life = life.Life(worldIndex, 0)};
        if (balancing.mode == WeaponMode::WEAPON_SHARDABLE) {
            for (const WeaponShardableData* weapon : world.m_WeaponShardables)
                hero.Arm(weapon->GetShardableDamage(balancing.shardable, worldIndex, 0),
                         weapon->GetShardableCooldown(balancing.shardable, worldIndex, 0));
        } else {
            for (int slot = 0; slot < kWeaponSlots; ++slot) {
                const WeaponSlotBalance weapon{worldIndex, slot, &weapons};
                hero.Arm(weapon.Damage(0), weapon.Cooldown(0));
            }
        }
        return hero;
    }

    static HeroRecords Configured() { return {WeaponBalancing::GetConfig(), LifeBalancing::GetConfig()}; }
};

/// A level in which the enemies cannot hurt the hero, and the hero cannot hurt one of them, never ends.
struct Stalemate {
    Hero hero;
    bool heroHurt = false;
    bool enemiesHurt = true;

    void Meet(float enemyLife, float enemyDamage) {
        heroHurt = heroHurt || Hurts(enemyDamage, hero.life);
        enemiesHurt = enemiesHurt && Hurts(hero.damage, enemyLife);
    }

    Problem Reached(const std::string& where) const {
        if (heroHurt || enemiesHurt) return std::nullopt;
        return fmt::format("the hero and the enemies of {} unable to hurt each other", where);
    }
};

/// Its enemies and its boss, as the wave director makes them.
Problem WaveProblem(const WorldData& world, const WaveData& wave, bool hasBoss, const std::string& where,
                    const EnemyBalancing& enemies, const BossFights& bosses, const Hero& hero) {
    if (Problem problem = Unusable(wave.m_Tankiness, "the tankiness of " + where)) return problem;
    if (Problem problem = Unusable(wave.m_Power, "the power of " + where)) return problem;

    for (const WaveData::WavePart& part : wave.m_Parts) {
        const float speed = ClampedAt(enemies.enemySpeeds, world.m_Enemies.at(part.m_EnemyIndex)->m_Index);
        if (Problem problem = TooLong(GameSystem::GetWaveDuration(wave.m_Distance, speed), "the enemies of " + where))
            return problem;
    }
    const Curve spread = CurveFromTables(enemies.enemyGenCurveTimes, enemies.enemyGenCurveValues,
                                         enemies.enemyGenCurveInTangents, enemies.enemyGenCurveOutTangents);
    const std::vector<PlannedEnemy> planned =
        PlanWave(wave, GameSystem::GetWaveDuration(wave.m_Distance, enemies.enemySpeeds.front()), enemies);
    Stalemate stalemate{hero};
    for (int i = 0; i < Count(planned); ++i) {
        const std::string enemy = fmt::format("enemy {} of {}", i + 1, where);
        if (Problem problem = Unusable(planned[i].life, "the life of " + enemy)) return problem;
        if (Problem problem = Unusable(planned[i].damage, "the damage of " + enemy)) return problem;
        const float t = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(Count(planned) - 1);
        if (Problem problem = Unusable(wave.m_Distance * spread.Evaluate01(t), "the place of " + enemy)) return problem;
        stalemate.Meet(planned[i].life, planned[i].damage);
    }

    if (!hasBoss || !bosses.enableSystem) return stalemate.Reached(where);
    const float duration = GameSystem::GetWaveDuration(0, enemies.enemySpeeds.front());
    if (Problem problem = TooLong(duration, "the boss of " + where)) return problem;
    if (Problem problem = Unusable(duration * wave.m_Tankiness, "the life of the boss of " + where)) return problem;
    if (Problem problem = Unusable(duration * wave.m_Power, "the damage of the boss of " + where)) return problem;
    if (Problem problem =
            Unusable(duration * wave.m_Power * bosses.regenLifeFactor, "the healing of pieces in " + where))
        return problem;
    stalemate.Meet(duration * wave.m_Tankiness, duration * wave.m_Power);
    return stalemate.Reached(where);
}

/// Every level of an age, counted that many levels on.
Problem WorldProblem(const WorldData& asset, int w, int offset, const WorldBalancing& balancing,
                     const BossFights& bosses, const HeroRecords& heroRecords) {
    const WorldData world = asset.GetBalancedWorld(w, offset, balancing);
    const Hero hero = heroRecords.InWorld(world, w, balancing);
    for (int l = 0; l < Count(world.m_Levels); ++l) {
        std::string level = LevelName(w, l);
        if (offset > 0) level += fmt::format(" (counted {} levels on, as the save has it)", offset);
        if (Problem problem = Unusable(balancing.InLevelReward(w, l), "the wave reward of " + level)) return problem;
        if (Problem problem = Unusable(balancing.SoftReward(w, SaturatingAdd(l, offset)), "the reward of " + level))
            return problem;
        const std::vector<WaveData>& waves = world.m_Levels[l].m_Waves;
        for (int i = 0; i < Count(waves); ++i) {
            // The very first level has none only in the first timeline.
            const bool hasBoss = i + 1 == Count(waves);
            const std::string where = fmt::format("wave {} of {}", i + 1, level);
            if (Problem problem = WaveProblem(world, waves[i], hasBoss, where, balancing.enemies, bosses, hero))
                return problem;
        }
    }
    return std::nullopt;
}

/// Every level of every age, on its first visit and on the next one that the save holds.
Problem CampaignProblem(const WorldBalancing& balancing, const BossFights& bosses, const HeroRecords& heroRecords) {
    const std::vector<const WorldData*> worlds = CampaignWorlds();
    for (int w = 0; w < Count(worlds); ++w) {
        if (Problem problem = WorldProblem(*worlds[w], w, 0, balancing, bosses, heroRecords)) return problem;
        if (const int offset = WorldData::SavedLevelOffset(w, balancing.mode); offset > 0) {
            if (Problem problem = WorldProblem(*worlds[w], w, offset, balancing, bosses, heroRecords)) return problem;
        }
    }
    return std::nullopt;
}

/// For the hero's records, which are read before those of the campaign.
Problem DefaultCampaignProblem(const HeroRecords& hero) {
    const WeaponShardable shardable;
    const EnemyBalancing enemies;
    const GeneralBalancing general;
    return CampaignProblem({general, enemies, shardable, WeaponModeWith(shardable)}, BossFights(), hero);
}

/// The pow of a level is monotonic, so a figure that is usable at both ends of the levels is usable between them.
template <class Figure, class Check>
Problem LevelsProblem(int lastLevel, const Figure& figure, std::string_view what, const Check& check) {
    for (const int level : {0, std::max(lastLevel, 0)}) {
        if (Problem problem = check(figure(level), fmt::format("{} at level {}", what, level + 1))) return problem;
    }
    return std::nullopt;
}

/// A weapon's damage, cooldown and damage per second, each as a function of its level.
template <class Damage, class Cooldown, class Power>
Problem WeaponProblem(int lastLevel, const std::string& name, const Damage& damage, const Cooldown& cooldown,
                      const Power& power) {
    if (Problem problem = LevelsProblem(lastLevel, damage, "the damage of " + name, Harmless)) return problem;
    if (Problem problem = LevelsProblem(lastLevel, cooldown, "the cooldown of " + name, Unusable)) return problem;
    return LevelsProblem(lastLevel, power, "the damage per second of " + name, Harmless);
}

Problem ShardableWeaponsProblem(const WeaponShardable& config) {
    const std::vector<const WorldData*> worlds = CampaignWorlds();
    for (int w = 0; w < Count(worlds); ++w) {
        for (const WeaponShardableData* weapon : worlds[w]->m_WeaponShardables) {
            const int last = weapon->GetShardableMaxLevel(config);
            const std::string name = fmt::format("{} of age {}", weapon->m_Key, w + 1);
            const auto damage = [&](int level) { return weapon->GetShardableDamage(config, w, level); };
            const auto cooldown = [&](int level) { return weapon->GetShardableCooldown(config, w, level); };
            const auto power = [&](int level) { return damage(level) / cooldown(level); };
            if (Problem problem = WeaponProblem(last, name, damage, cooldown, power)) return problem;
        }
    }
    return std::nullopt;
}

}  // namespace

float LifeBalancing::Life(int worldIndex, int level) const {
    const float life = Arithmetic::Compound(valueBase[worldIndex], valueMultiplier, std::max(level, 0));
    return lifeRoundValue * static_cast<float>(FloorToInt(life / lifeRoundValue));
}

Problem LifeBalancing::FigureProblem() const {
    for (int w = 0; w < Count(valueBase); ++w) {
        const std::string life = fmt::format("the hero's life in age {}", w + 1);
        if (Problem problem = Unusable(Life(w, std::max(stepCount - 1, 0)), life + " at its last level"))
            return problem;
        // It is shown in whole points; one that shows as none ends every level at the first hit.
        if (!(RoundToInt(Life(w, 0)) >= 1)) return life + " none";
    }
    return DefaultCampaignProblem({WeaponBalancing(), *this});
}

Problem EnemyBalancing::FigureProblem() const {
    const WeaponShardable shardable;
    return CampaignProblem({GeneralBalancing(), *this, shardable, WeaponModeWith(shardable)}, BossFights(),
                           HeroRecords::Configured());
}

Problem WeaponShardable::FigureProblem() const {
    if (enableSystem) {
        if (Problem problem = ShardableWeaponsProblem(*this)) return problem;
    }
    return CampaignProblem({GeneralBalancing(), EnemyBalancing::GetConfig(), *this, WeaponModeWith(*this)},
                           BossFights(), HeroRecords::Configured());
}

Problem GeneralBalancing::FigureProblem() const {
    return CampaignProblem({*this, EnemyBalancing::GetConfig(), WeaponShardable::GetConfig(), ConfiguredWeaponMode()},
                           BossFights(), HeroRecords::Configured());
}

Problem BossFights::FigureProblem() const {
    return CampaignProblem(WorldBalancing::Configured(), *this, HeroRecords::Configured());
}

Problem WeaponBalancing::FigureProblem() const {
    for (int w = 0; w < Count(damageBase); ++w) {
        for (int slot = 0; slot < kWeaponSlots; ++slot) {
            const WeaponSlotBalance weapon{w, slot, this};
            const std::string name = fmt::format("weapon {} of age {}", slot + 1, w + 1);
            const auto damage = [&](int level) { return weapon.Damage(level); };
            const auto cooldown = [&](int level) { return weapon.Cooldown(level); };
            const auto power = [&](int level) { return weapon.Power(level); };
            if (Problem problem = WeaponProblem(stepCount - 1, name, damage, cooldown, power)) return problem;
        }
    }
    return DefaultCampaignProblem({*this, LifeBalancing::GetConfig()});
}

}  // namespace brindlemar::RemoteClasses
