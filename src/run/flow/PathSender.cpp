/*
 * Splits a number of bullets into conveyor items, sends them at intervals and has the hero fire
 * the bullets of each item that arrives. Init has to supply the prefab before SendItems. Each
 * SendItems starts a routine with its own count, so calls that overlap send their items side by
 * side.
 */
#include "run/flow/PathSender.h"

#include "battle/hero/CombatUnit_Character.h"
#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/GameManager.h"
#include "run/flow/PathBullet.h"

namespace brindlemar {
namespace {

constexpr int kLargestItem = 4;
/// Items shrink by one bullet each time this many fewer remain.
constexpr int kRemainingPerSize = 4;
// The full width of the band: a random value from 0 to 1 gives an offset from -0.125 to 0.125.
constexpr float kSideSpread = 0.25f;

}  // namespace

// Expects at least 1, which the loop in Send ensures. Ten bullets leave as 3, 2, 2, 1, 1 and 1;
// the largest size is used from 13 remaining.
int ConveyorItemSize(int remaining) {
    return std::min((remaining - 1) / kRemainingPerSize + 1, kLargestItem);
}

void PathSender::Describe(Fields& fields) {
    fields("delayBetweenItems", m_DelayBetweenItems);
    fields.Required("movablePath", m_MovablePath);
}

void PathSender::Init(int weaponIndex, Template<PathBullet> bulletPrefab) {
    m_WeaponIndex = weaponIndex;
    m_BulletPrefab = bulletPrefab;
}

Routine PathSender::Send(int count) {
    while (count > 0) {
        const int size = ConveyorItemSize(count);
        PathBullet* item = m_BulletPrefab.SpawnAt(m_MovablePath.GetStart(), &Object());
        item->PlayPath(m_MovablePath, size, (Random::Value() - 0.5f) * kSideSpread,
                       [this](PathBullet& arrived) { OnItemPathEnded(arrived); });
        count -= size;
        co_await GameSeconds(m_DelayBetweenItems);
    }
}

void PathSender::OnItemPathEnded(PathBullet& item) {
    CombatUnit_Character* hero = GameManager::Instance()->GetCharacter();
    // The hero may have died while the item travelled. Its bullets are then lost, but the item is
    // still destroyed.
    if (hero && hero->IsAlive()) {
        for (int i = 0; i < item.GetCount(); ++i) hero->CreateDamagerOnWeapon(m_WeaponIndex);
    }
    item.Object().Destroy();
}

}  // namespace brindlemar
