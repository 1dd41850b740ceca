/*
 * Gives the rest of the run one entry point to the parts of the board, and mostly forwards calls
 * to them. Waking switches off the treadmill, the boss view and the selling zone; InitGrid then
 * numbers the drop slots, empties the weapon slots and generates the cells, on which the lookups
 * by coordinates depend. New pieces go into the first free drop slot, while blockers go straight
 * onto cells. A weapon index selects both a weapon slot and the path sender at the same position.
 */
#include "run/board/BottomGP.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/grid/GridGPBlockerData.h"
#include "foundation/data/grid/GridGPObjectData.h"
#include "run/blockers/GridGPBlocker.h"
#include "run/blockers/GridGPPassiveBlocker.h"
#include "run/board/GridGP.h"
#include "run/board/GridGPDropSlot.h"
#include "run/board/GridGPSlot.h"
#include "run/board/GridGPWeaponSlot.h"
#include "run/board/SellingZone.h"
#include "run/flow/PathSender.h"
#include "run/pieces/GridGPObject.h"
#include "ui/boss/BossView.h"

namespace brindlemar {

void BottomGP::Describe(Fields& fields) {
    fields("grid", m_Grid);
    fields("weaponSlots", m_WeaponSlots);
    fields("dropSlots", m_DropSlots);
    fields("treadmillContainer", m_TreadmillContainer);
    fields("pathSenders", m_PathSenders);
    // Weapons and senders are paired by position, so with a shorter list at() would throw in the
    // treadmill calls for the last weapons.
    fields.Check("pathSenders", m_PathSenders.size() == m_WeaponSlots.size(), "needs one for each weapon slot");
    fields("sellingZone", m_SellingZone);
    fields("bossView", m_BossView);
}

void BottomGP::OnWake() {
    m_TreadmillContainer->SetActive(false);
    m_BossView->SetEnabled(false);
    EnableSellingZone(false);
}

void BottomGP::InitGrid() {
    // The index is the position in the list, the same number that GetDropSlot takes.
    for (int i = 0; i < Count(m_DropSlots); ++i) m_DropSlots[i]->SetIndex(i);
    // With no slot holding a weapon, GetUnlockedWeaponSlotIndexes stays empty until one is
    // enabled.
    for (GridGPWeaponSlot* slot : m_WeaponSlots) slot->SetEnabled(false);
    m_TreadmillContainer->SetActive(true);
    m_Grid->Generate();
}

GridGP& BottomGP::GetGrid() const {
    return *m_Grid;
}

GridGPSlot* BottomGP::GetGridSlot(Vec2i coords) const {
    return m_Grid->GetSlot(coords);
}

GridGPSlot* BottomGP::GetRandomFreeSlot() const {
    return m_Grid->GetRandomFreeSlot();
}

void BottomGP::ClearSelectors() {
    m_Grid->ClearSelectors();
}

std::vector<GridGPDropSlot*> BottomGP::GetFreeDropSlots() const {
    std::vector<GridGPDropSlot*> free;
    for (GridGPDropSlot* slot : m_DropSlots) {
        if (!slot->IsBusy()) free.push_back(slot);
    }
    return free;
}

bool BottomGP::CanAddGridObject() const {
    // An empty list of drop slots counts as full, because all_of holds when there are no elements.
    return !std::ranges::all_of(m_DropSlots, &GridGPDropSlot::IsBusy);
}

GridGPObject* BottomGP::AddGridObject(const GridGPObjectData& data) {
    // This guards front() below, which needs at least one free slot.
    if (!CanAddGridObject()) return nullptr;
    GridGPObject& piece = GridGPObject::Create(data.m_EntityPrefab, data);
    // The null is the grid cell: a new piece waits in the reserve and covers nothing on the board.
    piece.Attach(GetFreeDropSlots().front(), nullptr, true);
    return &piece;
}

GridGPBlocker* BottomGP::AddGridBlocker(const GridGPBlockerData& data) {
    GridGPSlot* cell = GetGridSlot(data.m_Coords);
    // The fit is tested on the template, before spawning, so a refusal leaves no object behind.
    if (!cell || !data.m_EntityPrefab->CanAttachTo(*cell)) return nullptr;
    auto& blocker = dynamic_cast<GridGPBlocker&>(*data.m_EntityPrefab.Spawn(&Object()));
    blocker.SetData(&data);
    blocker.Attach(cell, true);
    return &blocker;
}

GridGPPassiveBlocker* BottomGP::AddGridPassiveBlocker(Vec2i coords, const Template<GridGPPassiveBlocker>& prefab) {
    GridGPPassiveBlocker* blocker = prefab.Spawn(&Object());
    blocker->Attach(GetGridSlot(coords), true);
    return blocker;
}

std::vector<int> BottomGP::GetUnlockedWeaponSlotIndexes() const {
    std::vector<int> indexes;
    for (int i = 0; i < Count(m_WeaponSlots); ++i) {
        if (m_WeaponSlots[i]->IsEnabled()) indexes.push_back(i);
    }
    return indexes;
}

GridGPSlot* BottomGP::GetEntrySlot(int weaponIndex) const {
    return GetGridSlot(GetWeaponSlot(weaponIndex)->GetEntryCoords());
}

GridObjectNode BottomGP::GetWeaponNode(int weaponIndex) const {
    return m_Grid->GetNodeFromCoords(GetWeaponSlot(weaponIndex)->GetEntryCoords());
}

void BottomGP::InitTreadmillSender(int weaponIndex, Template<PathBullet> bulletPrefab) {
    m_PathSenders.at(weaponIndex)->Init(weaponIndex, bulletPrefab);
}

void BottomGP::GenerateTreadmillBullets(int weaponIndex, int count) {
    m_PathSenders.at(weaponIndex)->SendItems(count);
}

void BottomGP::ClearTreadmillSenders() {
    for (PathSender* sender : m_PathSenders) sender->Clear();
}

void BottomGP::EnableSellingZone(bool enable) {
    // Switches the object itself, so the whole zone goes; SetSellingZoneActive leaves it in place
    // and changes only its hover state.
    m_SellingZone->Object().SetActive(enable);
}

void BottomGP::SetSellingZoneActive(bool isActive) {
    m_SellingZone->SetHovered(isActive);
}

void BottomGP::SetSellingPrice(std::string_view text) {
    m_SellingZone->SetPrice(text);
}

Vec3 BottomGP::GetSellingZonePos() const {
    return m_SellingZone->Object().Position();
}

BossView& BottomGP::GetBossView() const {
    return *m_BossView;
}

}  // namespace brindlemar
