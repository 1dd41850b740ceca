/*
 * Builds a ladder of reward slots and marks how far along it the player is. A slot's index is its
 * place in the order of `RegisterSlot` calls, so the slots must be registered in ladder order
 * before the methods that take an index are used. Taps go to `ShopManager`.
 */
#include "ui/shop/EvolutiveHC_UI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Button.h"
#include "foundation/sound/SoundManager.h"
#include "meta/shop/ShopManager.h"
#include "ui/shop/EvolutiveHCSlot_UI.h"

namespace brindlemar {

void EvolutiveHC_UI::Describe(Fields& fields) {
    fields("button", m_Button);
    fields("rvGo", m_RVGo);
    fields("slotContainer", m_SlotContainer);
    fields("slotUIPrefab", m_SlotUIPrefab);
    fields("slotIcons", m_SlotIcons);
    // `RegisterSlot` picks a picture for each slot, which takes at least one to pick from.
    fields.Check("slotIcons", !m_SlotIcons.empty(), "needs a picture");
    fields.Handler("OnButtonTap", this, &EvolutiveHC_UI::OnButtonTap);
}

void EvolutiveHC_UI::RegisterSlot(int amount) {
    EvolutiveHCSlot_UI* slot = m_SlotUIPrefab.Spawn(m_SlotContainer);
    // The new slot is not in the list yet, so the count is its own index. With 3 pictures, slots 0
    // to 2 get one each and later slots repeat the last.
    slot->Init(amount, ClampedAt(m_SlotIcons, Count(m_SlotUIs)));
    m_SlotUIs.push_back(slot);
}

// With 4 slots and index 2, slots 0 and 1 are claimed, 2 is highlighted and 3 is neither. An index
// equal to the number of slots marks them all claimed and highlights none.
void EvolutiveHC_UI::SetHighlightedIndex(int index) {
    for (int i = 0; i < Count(m_SlotUIs); ++i) {
        m_SlotUIs[i]->SetClaimed(i < index);
        m_SlotUIs[i]->SetHighlighted(i == index);
    }
}

void EvolutiveHC_UI::SetBuyable(bool buyable) {
    m_Button->SetInteractable(buyable);
}

void EvolutiveHC_UI::EnableRV(bool enabled) {
    m_RVGo->SetActive(enabled);
}

// The index must belong to a registered slot, unlike in `SetHighlightedIndex`, which only compares
// against it.
Vec3 EvolutiveHC_UI::GetEvolutiveHCSlotPos(int index) const {
    return m_SlotUIs.at(index)->Object().Position();
}

void EvolutiveHC_UI::EnableEvolutiveHCNotif(int index, bool enabled) {
    m_SlotUIs.at(index)->EnableNotif(enabled);
}

void EvolutiveHC_UI::OnButtonTap() {
    PlayUITap();
    ShopManager::Instance()->OnEvolutiveHCButton();
}

}  // namespace brindlemar
