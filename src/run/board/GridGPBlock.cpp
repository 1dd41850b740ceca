/*
 * Ties one block of an entity to the cell under it, and shows its stun effect and connector.
 * SetAttached changes both sides of the link, the block's slot and the cell's entity;
 * RefreshConnector then reads the result.
 */
#include "run/board/GridGPBlock.h"

#include "engine/Random.h"
#include "run/board/BottomGP.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridManager.h"
#include "run/pieces/GridGPBlockConnector.h"

namespace brindlemar {

void GridGPBlock::SetAttached(GridGPEntity& entity, GridGPSlot* cell) {
    // The old cell is freed first, so attaching to the same cell again still ends with it busy.
    if (m_Slot) m_Slot->SetBusy(nullptr);
    m_Slot = cell;
    if (!cell) return;
    // Set only for a real cell, so the previous slot outlasts a detach.
    m_PreviousSlot = cell;
    cell->SetBusy(&entity);
}

void GridGPBlock::EnableStun(bool enable) {
    // The old effect goes first, so stunning twice leaves one instance, not two.
    if (m_StunEffectInstance) std::exchange(m_StunEffectInstance, nullptr)->Destroy();
    if (!enable) return;
    m_StunEffectInstance = GridManager::Instance()->GetBlockStunEffectPrefab().Spawn(&Object());
    m_StunEffectInstance->SetAngle(Random::Range(0.f, 360.f));
}

void GridGPBlock::CreateConnector() {
    m_Connector = GridManager::Instance()->GetGridBlockConnectorPrefab().Spawn(&Object());
    const float halfCell = BottomGP::Instance()->GetGrid().GetSlotSize().x / 2;
    m_Connector->Object().SetLocalPosition(kRight * halfCell);
    RefreshConnector({});
}

void GridGPBlock::RefreshConnector(std::span<const Handle<GridGPSlot>> suggested) {
    if (!m_Connector) return;
    GridGPSlot* next = m_Slot ? m_Slot->GetRightLink() : nullptr;
    const bool isShown = next && !next->IsBusy();
    m_Connector->Object().SetActive(isShown);
    m_Connector->EnablePulse(isShown && std::ranges::count(suggested, next, &Handle<GridGPSlot>::Get) > 0);
}

}  // namespace brindlemar
