/*
 * Pays out hard currency step by step, with one saved index marking the step to claim next. A free
 * step is granted at once and any other goes through AdManager; both end in
 * GrantEvolutiveHCReward, which pays, moves the index on, redraws the panel and raises onClimbed.
 * Restart or Load must set the index before Show draws from it.
 */
#include "meta/shop/GemLadder.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/offers/DailyEvolutiveHCData.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/rewards/AdManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/shop/PanelUI_Shop.h"

namespace brindlemar {

void GemLadder::Describe(Fields& fields) {
    fields("dailyEvolutiveHCs", m_DailyEvolutiveHCs);
    fields.Check("dailyEvolutiveHCs", !m_DailyEvolutiveHCs.empty(), "needs a step");
}

void GemLadder::Restart() {
    SetIndex(0);
}

void GemLadder::Load() {
    m_EvolutiveHCIndex = SaveManager::Instance()->GetEvolutiveHCIndex();
}

void GemLadder::Show() const {
    PanelUI_Shop& panel = *PreparationView::Instance()->m_ShopPanel;
    // One slot is registered per step, in order, so that step and slot share an index in the calls
    // that follow.
    for (const DailyEvolutiveHCData* step : m_DailyEvolutiveHCs) panel.RegisterEvolutiveHCSlot(step->m_HCReward);
    RefreshEvolutiveHCUI();
}

void GemLadder::Claim() {
    if (!HasStepLeft()) return;
    if (IsNextStepFree()) return GrantEvolutiveHCReward();
    // The placement name counts from one: index 0 asks for "EvolutiveHC_1".
    AdManager::Instance()->ShowRV(fmt::format("EvolutiveHC_{}", m_EvolutiveHCIndex + 1), [this](bool isGranted) {
        if (isGranted) GrantEvolutiveHCReward();
    });
}

bool GemLadder::IsNextStepFree() const {
    return HasStepLeft() && m_DailyEvolutiveHCs[m_EvolutiveHCIndex]->m_IsFree;
}

void GemLadder::GrantEvolutiveHCReward() {
    // Position, amount, tracking and the next index are all taken from this one copy, so they
    // refer to the same step.
    const int index = m_EvolutiveHCIndex;
    const Vec2 from(PreparationView::Instance()->m_ShopPanel->GetEvolutiveHCSlotPos(index));
    CurrencyManager::Instance()->EarnCurrency(GameCurrencyType::Hard, m_DailyEvolutiveHCs[index]->m_HCReward,
                                              RewardFlight::FromScreen(from),
                                              TrackingCurrencyPlacement::Shop_Evolutive_Offer, std::to_string(index));
    SetIndex(index + 1);
    RefreshEvolutiveHCUI();
    // Raised last, so that a listener asking IsNextStepFree hears about the new step and not the
    // one just paid.
    onClimbed.Raise();
}

void GemLadder::SetIndex(int index) {
    // Changes the member and the save together; nothing is flushed here.
    m_EvolutiveHCIndex = index;
    SaveManager::Instance()->SetEvolutiveHCIndex(index);
}

void GemLadder::RefreshEvolutiveHCUI() const {
    PanelUI_Shop& panel = *PreparationView::Instance()->m_ShopPanel;
    for (int i = 0; i < Count(m_DailyEvolutiveHCs); ++i)
        panel.EnableEvolutiveHCNotif(i, i == m_EvolutiveHCIndex && IsNextStepFree());
    // HasStepLeft is needed as well, because IsNextStepFree is also false when the ladder is
    // finished. With 5 steps and index 5, no notification shows and the button cannot be used.
    panel.EnableEvolutiveHCRV(HasStepLeft() && !IsNextStepFree());
    panel.SetEvolutiveHCBuyable(HasStepLeft());
    panel.SetHighlightedEvolutiveHC(m_EvolutiveHCIndex);
}

bool GemLadder::HasStepLeft() const {
    return HasIndex(m_DailyEvolutiveHCs, m_EvolutiveHCIndex);
}

}  // namespace brindlemar
