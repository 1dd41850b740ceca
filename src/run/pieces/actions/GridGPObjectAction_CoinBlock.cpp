/*
 * Turns each play into currency, then into bullets if the weapon's stat gives any, and counts the
 * play towards a blast on every enemy. The stats and the feature are read from the weapon at each
 * play, so a change to them tells from the next play on. The count of plays is all that lasts from
 * one play to the next.
 */
#include "run/pieces/actions/GridGPObjectAction_CoinBlock.h"

#include "battle/units/CombatManager.h"
#include "battle/units/CombatUnit.h"
#include "battle/units/Teams.h"
#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

constexpr std::string_view kDoubleRewardStat = "CoinBlockDoubleRewardProba";
constexpr std::string_view kBulletCountStat = "CoinBlockBulletCount";
/// Its parameters are the share of their life that the enemies lose, and the plays between two blasts.
constexpr std::string_view kBlastFeature = "CoinBlockDamageAllAfterXHits";

}  // namespace

void GridGPObjectAction_CoinBlock::Describe(Fields& fields) {
    fields("currencyAmount", m_CurrencyAmount);
    fields.Optional("doubleRewardFX", m_DoubleRewardFX);
}

// A play comes once in countToPlay hits, so its bullets are spread over those: 4 bullets at
// multiplier 2 and 5 hits a play give 1.6 a hit.
float GridGPObjectAction_CoinBlock::EvaluateBulletCount(const Estimate& estimate, float, float multiplier) const {
    return estimate.weapon.GetStat(kBulletCountStat) * multiplier / estimate.countToPlay;
}

float GridGPObjectAction_CoinBlock::EvaluateDamageLifePercent(const Estimate& estimate) const {
    const std::vector<float>* blast = estimate.weapon.GetFeatureParams(kBlastFeature);
    return blast ? blast->at(0) / blast->at(1) / estimate.countToPlay : 0;
}

void GridGPObjectAction_CoinBlock::OnPlay(const FlowHit& hit) {
    // HasStat comes first, so that without the stat nothing is drawn and the reward stays single.
    const bool isDoubled =
        hit.weapon.HasStat(kDoubleRewardStat) && Random::Chance(hit.weapon.GetStat(kDoubleRewardStat));
    if (isDoubled && m_DoubleRewardFX) m_DoubleRewardFX.Spawn(&hit.piece.Object());
    hit.Earn(GameCurrencyType::InLevel, isDoubled ? 2 * m_CurrencyAmount : m_CurrencyAmount);

    const int bullets = hit.multiplier * RoundToInt(hit.weapon.GetStat(kBulletCountStat));
    if (bullets > 0) hit.SendBullets(bullets);

    const std::vector<float>* blast = hit.weapon.GetFeatureParams(kBlastFeature);
    if (blast) CountTowardsBlast(blast->at(0), RoundToInt(blast->at(1)));
}

// With `hits` at 3, the first three plays only raise the count; the fourth blasts and starts again
// from 0.
void GridGPObjectAction_CoinBlock::CountTowardsBlast(float lifeFraction, int hits) {
    // A card may lower `hits` below the count already reached.
    if (m_HitCount++ < hits) return;
    m_HitCount = 0;
    for (CombatUnit* enemy : CombatManager::Instance()->GetUnits(kEnemyTeam)) {
        enemy->TakeDamage(nullptr, enemy->GetStat("TotalLife") * lifeFraction);
    }
}

}  // namespace brindlemar
