/*
 * Plays a weapon's fire through the tree of pieces connected to it. StartHitWalk starts a routine
 * for the root; each routine hits its piece, shows the hit, waits one step and starts a routine
 * for each next node. Branches therefore advance side by side, and the third piece in a row is hit
 * 0.2 seconds after the first.
 */
#include "run/flow/HitWalk.h"

#include "battle/weapons/CombatUnit_CharacterWeapon.h"
#include "foundation/remote/FeatureRecords.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGPWeaponSlot.h"
#include "run/board/GridManager.h"
#include "run/flow/GridGPLink.h"
#include "run/pieces/GridGPObject.h"

namespace brindlemar {
namespace {

constexpr float kStepSeconds = 0.1f;

void ShowHit(GridGPObject& piece, Vec3 from, Color linkColor) {
    piece.Blink();
    // With the feedback system turned off, the piece gets the strong pop and no link is spawned.
    if (!RemoteClasses::GridSignsAndFeedbacks::GetConfig().enableSystem) return piece.Scale(GridGPEntity::kStrongPop);
    piece.Scale(GridGPEntity::kLightPop);
    // Spawned under the board, because both ends given to Play are in the board's space.
    GridGPLink* link = GridManager::Instance()->GetGridLinkPrefab().Spawn(&BottomGP::Instance()->Object());
    link->Play(linkColor, from, piece.Object().LocalPosition());
}

/// `from` is in the board's space, since the board moves with the camera between two steps.
Routine PlayNodeHit(CombatUnit_CharacterWeapon* weapon, GridObjectNode node, Vec3 from, HitWalk walk) {
    GridGPObject* piece = node.m_Object;
    // The tree was taken when the walk began, so a piece may be gone by its turn. The walk then
    // ends on this branch, and the pieces behind it are not hit.
    if (!piece || piece->Object().IsDoomed()) co_return;
    piece->Hit(*weapon, walk.bulletCount, walk.multiplier);
    ShowHit(*piece, from, walk.linkColor);
    // Read before the wait, since the piece may no longer exist after it; the next links start
    // here.
    const Vec3 reached = piece->Object().LocalPosition();

    co_await GameSeconds(kStepSeconds);
    // The walk is passed by value, so each routine keeps its own copy across its wait.
    for (GridObjectNode& next : node.m_NextNodes) weapon->Run(PlayNodeHit(weapon, std::move(next), reached, walk));
}

}  // namespace

void StartHitWalk(CombatUnit_CharacterWeapon& weapon, const HitWalk& walk) {
    const BottomGP& board = *BottomGP::Instance();
    const Vec3 slotPosition = board.GetWeaponSlot(walk.weaponIndex)->Object().Position();
    // Takes the slot's world position back through the board's transform into the board's space.
    const Vec3 from = board.Object().ToWorld().Inverse().Point(slotPosition);
    weapon.Run(PlayNodeHit(&weapon, board.GetWeaponNode(walk.weaponIndex), from, walk));
}

}  // namespace brindlemar
