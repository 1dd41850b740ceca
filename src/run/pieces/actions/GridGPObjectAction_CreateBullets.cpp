/*
 * Works out how many bullets a play adds from the merged count, the weapon's bonus, the hit's
 * multiplier and the malus.
 */
#include "run/pieces/actions/GridGPObjectAction_CreateBullets.h"

#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "engine/content/Fields.h"
#include "foundation/utility/Arithmetic.h"

namespace brindlemar {
namespace {

constexpr std::string_view kBonusStat = "GridObjectBonus";

}  // namespace

void GridGPObjectAction_CreateBullets::Describe(Fields& fields) {
    fields("bulletCount", m_BulletCount);
}

// Shows the piece by itself, without the weapon's bonus or the hit's multiplier.
int GridGPObjectAction_CreateBullets::GetDisplayedBulletCount() const {
    return std::max(MergedBulletCount() - m_Malus, 1);
}

float GridGPObjectAction_CreateBullets::EvaluateBulletCount(const Estimate& estimate, float, float multiplier) const {
    const float count = (estimate.weapon.GetStat(kBonusStat) + MergedBulletCount()) * multiplier - m_Malus;
    return std::max(count, 1.f) / estimate.countToPlay;
}

void GridGPObjectAction_CreateBullets::OnPlay(const FlowHit& hit) {
    // The malus comes off after the multiplier: a bonus of 1, 4 merged bullets, multiplier 2 and
    // malus 3 give 2 * 5 - 3 = 7.
    const int each = SaturatingAdd(RoundToInt(hit.weapon.GetStat(kBonusStat)), MergedBulletCount());
    hit.SendBullets(std::max(SaturatingMultiply(hit.multiplier, each) - m_Malus, 1));
}

int GridGPObjectAction_CreateBullets::MergedBulletCount() const {
    return SaturatingMultiply(m_BulletCount, Arithmetic::IntPower(2, m_MergeLevel));
}

}  // namespace brindlemar
