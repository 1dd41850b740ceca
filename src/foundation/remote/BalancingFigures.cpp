#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/math/Numbers.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "foundation/data/weapons/WeaponSlotBalance.h"
#include "foundation/data/worlds/EnemyData.h"
#include "foundation/data/worlds/WorldData.h"
#include "foundation/remote/AllRecords.h"
#include "foundation/remote/PriceFigures.h"
#include "foundation/remote/RemoteCurve.h"
#include "foundation/stats/GameSystem.h"
#include "foundation/utility/Arithmetic.h"
#include "run/waves/WavePlan.h"

// Each record that is read checks the figures with the records below it in this list as they are in force, and with
// the defaults of those above it, which are checked again with its values when they are read: LifeBalancing,
// WeaponBalancing, EnemyBalancing, WeaponShardable, GeneralBalancing, BossFights, EvolveCurrency. No record's check
// reads one above it, so none waits on itself; the records that have no check of their own (the weapon variants, the
// wheel, the timelines) are read as they are in force.
namespace brindlemar::RemoteClasses {
namespace {

/// A world's fixed weapons, or its tiers of variants.
constexpr int kWeaponSlots = 3;

/// A wave that comes within reach of the hero only after this long cannot be played through. Far slower than that, a
/// step of an enemy is lost on the place it stands at.
constexpr float kLongestWalk = 3600;
/// A tier's goals past this many levels are taken to stay as they are.
constexpr int kCountedGoals = 1000;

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

/// For a figure of the visit that the save counts that many levels on.
std::string VisitNote(int offset) {
    return offset > 0 ? fmt::format(" (counted {} levels on, as the save has it)", offset) : "";
}

/// A weapon's hit, and how long it takes to fire.
struct Shot {
    float hit = 0;
    float cooldown = 0;
};

/// The hardest hit among the weapons that fire before that long has passed.
float HitWithin(std::span<const Shot> weapons, float seconds) {
    float hardest = 0;
    for (const Shot& weapon : weapons) {
        if (weapon.cooldown <= seconds) hardest = std::max(hardest, weapon.hit);
    }
    return hardest;
}

/// How many levels a collectible weapon has, or, in a tier without a maximum, how many the shards of every summon
/// that one wallet pays for reach if they all fall to it: the normal summons until their price passes a wallet, and
/// the premium ones, whose price never grows, as many as a wallet of gems pays.
int ShardableLevels(const WeaponShardableData& weapon, const WeaponShardable& config, int levelReward) {
    const int levels = weapon.GetShardableMaxLevel(config);
    if (levels != ShardableData::kNoMaximum) return levels;
    int summons = 0;
    if (weapon.m_TierIndex == WeaponShardableData::kPremiumTier) {
        summons = static_cast<int>(std::min<float>(kPricedLevels, kPastAWallet / config.premiumInvokePrice));
    } else {
        while (summons < kPricedLevels && config.NormalInvokeCost(levelReward, summons) < kPastAWallet) ++summons;
    }
    std::int64_t shards = std::int64_t{summons} * config.invokeShardCount;
    int level = 0;
    for (; level < kCountedGoals; ++level) {
        const int goal = std::max(weapon.GetShardGoal(level), 1);
        if (shards < goal) return level + 1;
        shards -= goal;
    }
    return static_cast<int>(std::min<std::int64_t>(level + 1 + shards / std::max(weapon.GetShardGoal(level), 1),
                                                   std::numeric_limits<int>::max()));
}

/// A weapon at its first level and at the last one a player can reach. Levels only go up, and both its damage and
/// its cooldown follow a power of the level, so what holds at both holds at every level between.
struct Reach {
    Shot first;
    Shot last;
};

/// What the hero brings to a level of a world: a life before any upgrade, the weapons it starts the mode with, and
/// every weapon over the levels a player can bring it to.
struct Hero {
    float life = 0;
    bool isNewcomer = true;
    std::vector<Shot> start;
    std::vector<Reach> weapons;
};

struct HeroRecords {
    const WeaponBalancing& weapons;
    const LifeBalancing& life;

    Hero InWorld(const WorldData& world, int worldIndex, const WorldBalancing& balancing) const {
        Hero hero{.life = life.Life(worldIndex, 0)};
        if (balancing.mode == WeaponMode::WEAPON_SHARDABLE) {
            const WeaponShardable& config = balancing.shardable;
            const int reward = ClampedAt(balancing.general.scRewardBases, worldIndex);
            for (const WeaponShardableData* weapon : world.m_WeaponShardables) {
                const int last = std::max(ShardableLevels(*weapon, config, reward) - 1, 0);
                const auto shot = [&](int level) {
                    return Shot{weapon->GetShardableDamage(config, worldIndex, level),
                                weapon->GetShardableCooldown(config, worldIndex, level)};
                };
                if (weapon->m_UnlockedAtStart) hero.start.push_back(shot(0));
                hero.weapons.push_back({shot(0), shot(last)});
            }
        } else {
            for (int slot = 0; slot < kWeaponSlots; ++slot) {
                const WeaponSlotBalance weapon{worldIndex, slot, &weapons};
                const int last = std::max(weapons.stepCount - 1, 0);
                const Shot first{weapon.Damage(0), weapon.Cooldown(0)};
                if (slot == 0) hero.start.push_back(first);
                hero.weapons.push_back({first, {weapon.Damage(last), weapon.Cooldown(last)}});
            }
        }
        return hero;
    }

    static HeroRecords Configured() { return {WeaponBalancing::GetConfig(), LifeBalancing::GetConfig()}; }
};

/// A wave in which neither side can hurt the other never ends. One with an enemy that the weapons the hero starts
/// with cannot hurt is lost by every newcomer, and one that no weapon can hurt at the last level it reaches is lost
/// once the player has upgraded them, for an upgrade is never undone.
struct Stalemate {
    float heroLife = 0;
    bool isNewcomer = true;
    /// The hardest hit before any upgrade of a weapon that fires within the hour.
    float firstHit = 0;
    /// The hardest hits of the weapons that fire before the wave has walked up to the hero: those it starts with,
    /// every weapon at its last level, and at either end.
    float startHit = 0;
    float lastHit = 0;
    float bestHit = 0;
    bool heroHurt = false;
    bool enemiesHurtAtFirst = true;
    bool enemiesHurtByStart = true;
    bool enemiesHurtAtLast = true;
    bool enemiesHurtAtBest = true;

    Stalemate(const Hero& hero, float walk)
        : heroLife(hero.life), isNewcomer(hero.isNewcomer), startHit(HitWithin(hero.start, walk)) {
        for (const Reach& weapon : hero.weapons) {
            firstHit = std::max(firstHit, HitWithin({&weapon.first, 1}, kLongestWalk));
            lastHit = std::max(lastHit, HitWithin({&weapon.last, 1}, walk));
            bestHit = std::max({bestHit, lastHit, HitWithin({&weapon.first, 1}, walk)});
        }
    }

    void Meet(float enemyLife, float enemyDamage) {
        heroHurt = heroHurt || Hurts(enemyDamage, heroLife);
        enemiesHurtAtFirst = enemiesHurtAtFirst && Hurts(firstHit, enemyLife);
        enemiesHurtByStart = enemiesHurtByStart && (!isNewcomer || Hurts(startHit, enemyLife));
        enemiesHurtAtLast = enemiesHurtAtLast && Hurts(lastHit, enemyLife);
        enemiesHurtAtBest = enemiesHurtAtBest && Hurts(bestHit, enemyLife);
    }

    Problem Reached(const std::string& where) const {
        if (!heroHurt && !enemiesHurtAtFirst)
            return fmt::format("the hero and the enemies of {} unable to hurt each other", where);
        if (!enemiesHurtAtBest)
            return fmt::format("the hero's weapons at any level unable to hurt the enemies of {}", where);
        if (!enemiesHurtByStart)
            return fmt::format("the weapons that the hero starts with unable to hurt the enemies of {}", where);
        if (enemiesHurtAtLast) return std::nullopt;
        return fmt::format("the hero's weapons at the last level that they reach unable to hurt the enemies of {}",
                           where);
    }
};

/// Its enemies and its boss, as the wave director makes them.
Problem WaveProblem(const WorldData& world, const WaveData& wave, bool hasBoss, const std::string& where,
                    const EnemyBalancing& enemies, const BossFights& bosses, const Hero& hero) {
    if (Problem problem = Unusable(wave.m_Tankiness, "the tankiness of " + where)) return problem;
    if (Problem problem = Unusable(wave.m_Power, "the power of " + where)) return problem;

    float walk = 0;
    for (const WaveData::WavePart& part : wave.m_Parts) {
        const float speed = ClampedAt(enemies.enemySpeeds, world.m_Enemies.at(part.m_EnemyIndex)->m_Index);
        const float partWalk = GameSystem::GetWaveDuration(wave.m_Distance, speed);
        if (Problem problem = TooLong(partWalk, "the enemies of " + where)) return problem;
        walk = std::max(walk, partWalk);
    }
    const Curve spread = CurveFromTables(enemies.enemyGenCurveTimes, enemies.enemyGenCurveValues,
                                         enemies.enemyGenCurveInTangents, enemies.enemyGenCurveOutTangents);
    const std::vector<PlannedEnemy> planned =
        PlanWave(wave, GameSystem::GetWaveDuration(wave.m_Distance, enemies.enemySpeeds.front()), enemies);
    // A weapon whose first shot comes only after the enemies have walked up to the hero leaves it beaten.
    Stalemate stalemate(hero, walk);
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
    Hero hero = heroRecords.InWorld(world, w, balancing);
    // Collected weapons outlast an evolve, and come back at the levels they were left at.
    hero.isNewcomer = offset == 0;
    for (int l = 0; l < Count(world.m_Levels); ++l) {
        std::string level = LevelName(w, l);
        level += VisitNote(offset);
        if (Problem problem = Ungiven(balancing.InLevelReward(w, l), "the wave reward of " + level)) return problem;
        if (Problem problem = Ungiven(balancing.SoftReward(w, SaturatingAdd(l, offset)), "the reward of " + level))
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
    const int reward = ClampedAt(world.m_Levels, balancing.general.evolvePriceRefLevel).m_SCReward;
    return EvolvePricesProblem(balancing.general, w, reward, VisitNote(offset));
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

Problem ShardableWeaponsProblem(const WeaponShardable& config, const GeneralBalancing& general) {
    const std::vector<const WorldData*> worlds = CampaignWorlds();
    for (int w = 0; w < Count(worlds); ++w) {
        for (const WeaponShardableData* weapon : worlds[w]->m_WeaponShardables) {
            const int last = ShardableLevels(*weapon, config, ClampedAt(general.scRewardBases, w)) - 1;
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
    if (Problem problem = DefaultCampaignProblem({WeaponBalancing(), *this})) return problem;
    return LifePricesProblem(*this);
}

Problem EnemyBalancing::FigureProblem() const {
    const WeaponShardable shardable;
    return CampaignProblem({GeneralBalancing(), *this, shardable, WeaponModeWith(shardable)}, BossFights(),
                           HeroRecords::Configured());
}

Problem WeaponShardable::FigureProblem() const {
    if (enableSystem) {
        if (Problem problem = ShardableWeaponsProblem(*this, GeneralBalancing())) return problem;
        if (Problem problem = SummonPricesProblem(*this, GeneralBalancing())) return problem;
    }
    return CampaignProblem({GeneralBalancing(), EnemyBalancing::GetConfig(), *this, WeaponModeWith(*this)},
                           BossFights(), HeroRecords::Configured());
}

Problem GeneralBalancing::FigureProblem() const {
    if (const WeaponShardable& shardable = WeaponShardable::GetConfig(); shardable.enableSystem) {
        if (Problem problem = ShardableWeaponsProblem(shardable, *this)) return problem;
        if (Problem problem = SummonPricesProblem(shardable, *this)) return problem;
    }
    return CampaignProblem({*this, EnemyBalancing::GetConfig(), WeaponShardable::GetConfig(), ConfiguredWeaponMode()},
                           BossFights(), HeroRecords::Configured());
}

Problem BossFights::FigureProblem() const {
    return CampaignProblem(WorldBalancing::Configured(), *this, HeroRecords::Configured());
}

Problem EvolveCurrency::FigureProblem() const {
    if (!enableSystem) return std::nullopt;
    const WorldBalancing balancing = WorldBalancing::Configured();
    const std::vector<const WorldData*> worlds = CampaignWorlds();
    for (int w = 0; w < Count(worlds); ++w) {
        const auto visit = [&](int offset) {
            const WorldData world = worlds[w]->GetBalancedWorld(w, offset, balancing);
            const int reward = ClampedAt(world.m_Levels, balancing.general.evolvePriceRefLevel).m_SCReward;
            return EvolveTokensProblem(*this, balancing.general, w, Count(world.m_Levels), reward, VisitNote(offset));
        };
        if (Problem problem = visit(0)) return problem;
        if (const int offset = WorldData::SavedLevelOffset(w, balancing.mode); offset > 0) {
            if (Problem problem = visit(offset)) return problem;
        }
    }
    return std::nullopt;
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
    if (Problem problem = DefaultCampaignProblem({*this, LifeBalancing::GetConfig()})) return problem;
    return WeaponPricesProblem(*this, WeaponVariant::GetConfig());
}

}  // namespace brindlemar::RemoteClasses
