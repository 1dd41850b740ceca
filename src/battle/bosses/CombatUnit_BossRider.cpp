/*
 * A boss with two timed specials: one renews its armor, the other knocks pieces off the grid back
 * into the reserve. Armor soaks up damage before life does, and what is left of the hit goes on to
 * the frame class. Armor changes made by the boss pass through SendStatModifier, which also
 * redraws the bar, so the display follows the stat.
 */
#include "battle/bosses/CombatUnit_BossRider.h"

#include <ranges>

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "foundation/stats/GameSystem.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"
#include "run/level/MainCamera.h"
#include "run/pieces/GridGPObject.h"
#include "ui/boss/BossView.h"

namespace brindlemar {
namespace {

/// The first pieces on the grid, as many as the reserve has room for.
std::vector<GridGPObject*> PiecesToKnockOff() {
    // With two free slots and five pieces on the grid, the first two are returned. A full reserve
    // gives an empty list, which is what keeps the stomp from starting.
    const std::size_t room = BottomGP::Instance()->GetFreeDropSlots().size();
    std::vector<GridGPObject*> pieces;
    for (GridGPObject* piece : GridManager::Instance()->GetGridObjects()) {
        if (pieces.size() < room && piece->IsAttachedToGrid()) pieces.push_back(piece);
    }
    return pieces;
}

bool CanStomp() {
    return !PiecesToKnockOff().empty();
}

}  // namespace

void CombatUnit_BossRider::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    fields("armorUpFactor", m_ArmorUpFactor);
    fields("armorUpFrequency", m_ArmorUpFrequency);
    fields("armorUpState", m_ArmorUpState);
    fields("armorUpEffect", m_ArmorUpEffect);
    fields("backToReserveOrbSpot", m_BackToReserveOrbSpot);
    fields("backToReserveOrbPrefab", m_BackToReserveOrbPrefab);
    fields("stompBlockCount", m_StompBlockCount);
    fields("stompFrequency", m_StompFrequency);
    fields("stompState", m_StompState);
    fields("stompEffect", m_StompEffect);
    fields("stompShakeCamDuration", m_StompShakeCamDuration);
    fields("stompShakeCamIntensity", m_StompShakeCamIntensity);
}

void CombatUnit_BossRider::Init(Template<CharacterModel> model) {
    CombatUnit_Boss::Init(model);
    // Both specials count from the boss's arrival, not from the zero the clocks would otherwise
    // hold.
    m_LastArmorUpTime = m_LastStompTime = Time::Exact();
}

bool CombatUnit_BossRider::CheckSpecialStateChange() {
    // Armor is checked first, so when both specials are due it wins and the stomp's clock is not
    // consulted in that call.
    if (Lap(m_LastArmorUpTime, m_ArmorUpFrequency)) {
        PlaySpecial(m_ArmorUpState, [this] { ArmorUp(); });
        return true;
    }
    if (Lap(m_LastStompTime, m_StompFrequency) && CanStomp()) {
        PlaySpecial(m_StompState, [this] { Stomp(); });
        return true;
    }
    return false;
}

void CombatUnit_BossRider::ArmorUp() {
    // An override, so leftover armor is replaced and not added to. A factor of 0.25 on a total
    // life of 400 sets it to 100, whether 0 or 60 remained.
    SendStatModifier("Armor", m_ArmorUpFactor * GetStat("TotalLife"), ModifierType::OVERRIDE);
    m_ArmorUpEffect.PlayEffect();
}

void CombatUnit_BossRider::Stomp() {
    // The list is built afresh, since the grid or the reserve may have changed since CanStomp.
    // Asking for three when only two pieces qualify yields two. The temporary vector is moved into
    // the view, so it lives for the whole loop.
    for (GridGPObject* piece : PiecesToKnockOff() | std::views::take(m_StompBlockCount))
        CreateOrb(m_BackToReserveOrbPrefab, *m_BackToReserveOrbSpot).Init(*piece);
    m_StompEffect.PlayEffect();
    MainCamera::Instance()->Shake(m_StompShakeCamDuration, m_StompShakeCamIntensity);
}

void CombatUnit_BossRider::TakeDamage(CombatUnit* from, float damage) {
    // A hit of 30 against 20 armor takes all 20 and passes 10 on to life. A hit of 5 leaves 15
    // armor, and the base is still called, with 0.
    const float absorbed = std::min(damage, GetStat("Armor"));
    SendStatModifier("Armor", -absorbed, ModifierType::OFFSET);
    CombatUnit_Boss::TakeDamage(from, damage - absorbed);
}

void CombatUnit_BossRider::SendStatModifier(std::string_view key, float value, ModifierType type) {
    CombatUnit_Boss::SendStatModifier(key, value, type);
    // Armor is the one key this class applies to its own stats; all others are left to the base
    // call above. The redraw has to follow the change, or the bar would show the old value.
    if (key != "Armor") return;
    GameSystem::ApplyStatModifier(m_Stats, key, value, type);
    RefreshLife();
}

void CombatUnit_BossRider::RefreshLife() {
    const float armor = GetStat("Armor");
    Bar().EnableArmor(armor > 0);
    // Shown on the same scale as life: 100 armor on a total life of 400 fills a quarter. At zero
    // the armor display is switched off and its value is left alone.
    if (armor > 0) Bar().SetArmor(armor / GetStat("TotalLife"));
    CombatUnit_Boss::RefreshLife();
}

}  // namespace brindlemar
