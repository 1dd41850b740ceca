/*
 * Runs a piece's life on the board: it spawns actions from its data, rests in a drop slot or on
 * cells, takes hits and plays the actions. Waking sorts the blocks into entries and exits; SetData
 * must come before a drop slot is used, since the scale there is read from the data. Attach and
 * Detach keep slot, scale and collider in step, and ReturnToPrevious relies on the drop slot that
 * Detach leaves remembered. The counter is not live: RefreshDisplay has to run after the count or
 * the actions change.
 */
#include "run/pieces/GridGPObject.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Tween.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "foundation/remote/FeatureRecords.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPBlock.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/PieceFace.h"
#include "run/pieces/actions/GridGPObjectAction_CreateBullets.h"

namespace brindlemar {
namespace {

constexpr float kFlightDuration = 0.25f;

}  // namespace

GridGPObject& GridGPObject::Create(const Template<GridGPEntity>& prefab, const GridGPObjectData& data) {
    // The cast is to a reference, so a prefab of another entity type throws std::bad_cast instead
    // of giving a null piece.
    auto& piece = dynamic_cast<GridGPObject&>(*prefab.Spawn(&BottomGP::Instance()->Object()));
    piece.SetData(&data);
    return piece;
}

void GridGPObject::Describe(Fields& fields) {
    GridGPEntity::Describe(fields);
    fields("displayType", m_DisplayType);
    fields("countToPlayActions", m_CountToPlayActions);
    fields.Check("countToPlayActions", m_CountToPlayActions >= 1, "must be 1 or more");
    fields("face", m_Face);
}

void GridGPObject::OnWake() {
    GridGPEntity::OnWake();
    const std::vector<Vec2i>& blocks = GetShape().Blocks();
    for (int i = 0; i < Count(blocks); ++i) {
        // One index serves both the shape's cells and GetAllBlocks(), so the two must keep the
        // same order. A block open on both sides lands in both lists.
        if (GetShape().IsOpenToTheLeft(blocks[i])) m_InBlocks.push_back(i);
        if (GetShape().IsOpenToTheRight(blocks[i])) m_OutBlocks.push_back(GetAllBlocks()[i]);
    }
    EnableGlow(false);
    if (!RemoteClasses::GridSignsAndFeedbacks::GetConfig().enableSystem) return;
    for (GridGPBlock* block : m_OutBlocks) block->CreateConnector();
}

void GridGPObject::SetData(const GridGPEntityData* data) {
    m_Data = dynamic_cast<const GridGPObjectData*>(data);
    // Null or data of another type leaves m_Data null and skips the rest, so the actions and
    // colours stay as they were.
    if (!m_Data) return;
    m_Actions.clear();
    for (const auto& prefab : m_Data->m_ActionPrefabs) m_Actions.emplace_back(prefab.Spawn(&Object()));
    SetColors(m_Data->m_ActiveColor, m_Data->m_PassiveColor);
    SetActive(true);
    RefreshDisplay();
}

int GridGPObject::GetMergeLevel() const {
    // The first action that has a level speaks for the whole piece; one without actions has no
    // level.
    for (const GridGPObjectAction* action : m_Actions) {
        if (action->GetMergeLevel() != kNoMergeLevel) return action->GetMergeLevel();
    }
    return kNoMergeLevel;
}

void GridGPObject::SetMergeLevel(int level) {
    for (GridGPObjectAction* action : m_Actions) action->SetMergeLevel(level);
    RefreshDisplay();
}

// The result is a position in m_InBlocks, not a block index: with entry blocks 0 and 2, the cell
// under block 2 gives 1.
int GridGPObject::GetInBlockSlot(const GridGPSlot& cell) const {
    for (int i = 0; i < Count(m_InBlocks); ++i) {
        if (GetAllBlocks()[m_InBlocks[i]]->GetSlot() == &cell) return i;
    }
    return -1;
}

void GridGPObject::Attach(GridGPDropSlot* dropSlot, GridGPSlot* cell, bool immediate) {
    // Attaching to a cell passes a null drop slot and so clears the previous one too.
    // ReturnToPrevious reads that null as having come from the grid.
    m_AttachedDropSlot = m_PreviousDropSlot = dropSlot;
    if (dropSlot) {
        dropSlot->SetObject(*this);
        // The authored scale suits the piece lying as it was drawn; turned, it may have to shrink to fit.
        SetScaleFactor(std::min(m_Data->m_DropSlotScaleFactor, dropSlot->ScaleToFit(GetShape().Size())));
    }
    GridGPEntity::Attach(cell, immediate);
    // In a drop slot it is picked through the slot's own collider.
    if (immediate) EnableCollider(IsAttachedToGrid());
}

void GridGPObject::Detach() {
    GridGPEntity::Detach();
    // A flight still running would go on writing the position of a piece that has been picked up.
    m_Flight.Stop();
    EnableCollider(false);
    if (!m_AttachedDropSlot) return;
    // Only the current drop slot is cleared; m_PreviousDropSlot stays, so the piece can find its
    // way back.
    std::exchange(m_AttachedDropSlot, nullptr)->Release();
    SetScaleFactor(1);
}

void GridGPObject::GoToAttachPos() {
    GridGPEntity::GoToAttachPos();
    if (m_AttachedDropSlot) Object().SetPosition(DropSlotPos());
}

bool GridGPObject::ReturnToPrevious() {
    const BottomGP& board = *BottomGP::Instance();
    const auto fits = [this](const GridGPSlot* cell) { return cell && CanAttachTo(*cell); };
    const auto& cells = board.GetGrid().GetSlots();

    // The order sets the preference: the old drop slot, the old cell, a free drop slot, then the
    // first fitting cell in the grid's own order. The old cell is tried only if the piece did not
    // come from a drop slot.
    if (m_PreviousDropSlot && !m_PreviousDropSlot->IsBusy()) {
        Attach(m_PreviousDropSlot, nullptr, true);
    } else if (!m_PreviousDropSlot && fits(GetMainBlock().GetPreviousSlot())) {
        Attach(nullptr, GetMainBlock().GetPreviousSlot(), true);
    } else if (board.CanAddGridObject()) {
        Attach(board.GetFreeDropSlots().front(), nullptr, true);
    } else if (const auto cell = std::ranges::find_if(cells, fits); cell != cells.end()) {
        Attach(nullptr, *cell, true);
    }
    // Read from the final attachment, so it holds whichever branch ran, or none.
    return m_AttachedDropSlot || IsAttachedToGrid();
}

void GridGPObject::ReturnToDropSlot(GridGPDropSlot* dropSlot) {
    // Detach frees the old place and resets the scale to 1; Attach then sets the slot's scale,
    // which DropSlotPos needs. The target must therefore be worked out after both.
    Detach();
    Attach(dropSlot, nullptr, false);
    const Vec3 from = Object().LocalPosition();
    // The tween writes local positions, so the slot's world position is first brought into the
    // parent's space.
    const Vec3 to = Object().Parent()->ToWorld().Inverse().Point(DropSlotPos());
    m_Flight = Run(OverGameTime(kFlightDuration, [=, this](float t) { Object().SetLocalPosition(Lerp(from, to, t)); }));
    GridManager::Instance()->RefreshObjects();
}

void GridGPObject::Hit(CombatUnit_CharacterWeapon& weapon, int& bulletCount, int multiplier) {
    // With a count of 3, the first two hits only add up; the third resets the count to 0 and plays
    // the actions, so the counter runs 1/3, 2/3, 0/3.
    if (++m_Count >= m_CountToPlayActions) {
        m_Count = 0;
        for (GridGPObjectAction* action : m_Actions) action->Play({weapon, *this, bulletCount, multiplier});
    }
    if (m_DisplayType == DisplayType::COUNT_TO_PLAY) RefreshDisplay();
    m_Face->Sparkle();
}

void GridGPObject::EvaluateBulletCount(const CombatUnit_CharacterWeapon& weapon, float& bullets,
                                       float multiplier) const {
    // Each action is given the total so far, including what earlier actions added, so their order
    // can change the result.
    for (const GridGPObjectAction* action : m_Actions) {
        bullets += action->EvaluateBulletCount({weapon, static_cast<float>(m_CountToPlayActions)}, bullets, multiplier);
    }
}

float GridGPObject::EvaluateDamageLifePercent(const CombatUnit_CharacterWeapon& weapon) const {
    float sum = 0;
    for (const GridGPObjectAction* action : m_Actions) {
        sum += action->EvaluateDamageLifePercent({weapon, static_cast<float>(m_CountToPlayActions)});
    }
    return sum;
}

void GridGPObject::Stun(float seconds) {
    const float end = Time::Now() + seconds;
    // Stunned at 10 for 5 seconds, the piece is held until 15. At 12, a stun of 2 would end at 14
    // and is ignored, while one of 4 replaces it and ends at 16.
    if (m_Stun.IsRunning() && end <= m_StunEnd) return;
    m_StunEnd = end;
    // The old routine has to go first, or its ending would lift the new stun early.
    m_Stun.Stop();
    m_Stun = Run(StayStunned(seconds));
}

Routine GridGPObject::StayStunned(float seconds) {
    SetStunned(true);
    co_await GameSeconds(seconds);
    SetStunned(false);
}

void GridGPObject::SetStunned(bool isStunned) {
    for (GridGPBlock* block : GetAllBlocks()) block->EnableStun(isStunned);
    for (GridGPObjectAction* action : m_Actions) action->SetStun(isStunned);
}

bool GridGPObject::CanApplyMalus(int malus) const {
    // One refusing action is enough to say no; a piece without actions says yes.
    return std::ranges::all_of(m_Actions, [malus](const auto& action) { return action->CanApplyMalus(malus); });
}

void GridGPObject::ApplyMalus(int malus) {
    Scale(kStrongPop);
    for (GridGPObjectAction* action : m_Actions) action->ApplyMalus(malus);
    RefreshDisplay();
}

void GridGPObject::SelfDestroy() {
    // Played before the removal, while the piece still has a position and a parent to spawn the
    // effect with.
    PlayVanishEffect();
    GridManager::Instance()->RemoveObject(*this);
    GridManager::Instance()->RefreshObjects();
}

void GridGPObject::EnableGlow(bool enable) {
    m_Face->EnableGlow(enable);
}

void GridGPObject::RefreshConnectors(std::span<const Handle<GridGPSlot>> suggested) {
    for (GridGPBlock* block : m_OutBlocks) block->RefreshConnector(suggested);
}

void GridGPObject::PlayDropEffect() {
    Scale(kLightPop);
    m_Face->PlayDropEffect();
}

void GridGPObject::PlayMergeEffect() {
    Scale(kStrongPop);
    m_Face->PlayMergeEffect();
}

void GridGPObject::PlayVanishEffect() {
    m_Face->PlayVanishEffect();
}

void GridGPObject::SetScaleFactor(float factor) {
    // DropSlotPos and GetScaleFactor read this field, not the object's scale, so the two are
    // changed together here.
    m_ScaleFactor = factor;
    Object().SetLocalScale(factor);
    if (m_DisplayType == DisplayType::ADDITIONER) m_Face->EnlargeCounter(factor);
}

Vec3 GridGPObject::DropSlotPos() const {
    // Shifts the origin so that the shape's middle lies on the slot: with a middle at x 1 and a
    // scale of 0.5, the origin sits 0.5 to the left. Valid only while a drop slot is attached.
    return m_AttachedDropSlot->Object().Position() - Vec3(GetShape().LocalMiddle() * m_ScaleFactor, 0);
}

void GridGPObject::EnableCollider(bool enable) {
    Object().Get<BoxCollider>()->SetEnabled(enable);
}

void GridGPObject::RefreshDisplay() {
    if (m_DisplayType == DisplayType::COUNT_TO_PLAY) {
        m_Face->SetCounter(fmt::format("{}/{}", m_Count, m_CountToPlayActions));
    } else if (m_DisplayType == DisplayType::ADDITIONER) {
        int bullets = 0;
        for (const GridGPObjectAction* action : m_Actions) {
            const auto* creator = dynamic_cast<const GridGPObjectAction_CreateBullets*>(action);
            // Only bullet-creating actions count, and the sum stops at the integer limit instead
            // of overflowing.
            if (creator) bullets = SaturatingAdd(bullets, creator->GetDisplayedBulletCount());
        }
        m_Face->SetCounter(fmt::format("+{}", bullets));
    }
}

}  // namespace brindlemar
