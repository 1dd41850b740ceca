/*
 * Connects the counters of the currency bar to their fields and icons, and moves the bar between
 * its menu and run places. The amounts come in later through the setters in the header.
 */
#include "ui/currency/CurrencyView.h"

#include "engine/content/Fields.h"
#include "foundation/wallet/CurrencyManager.h"

namespace brindlemar {

void CurrencyView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("hc", m_HC);
    fields("sc", m_SC);
    fields("heroToken", m_HeroToken);
    fields("ilc", m_ILC);
    fields("cardChoiceToken", m_CardChoiceToken);
    fields("row", m_Row);
    fields("menuPlace", m_MenuPlace);
    fields("runPlace", m_RunPlace);
}

void CurrencyView::OnWake() {
    View::OnWake();
    // The icons come from the wallet, so its instance must exist before this view wakes.
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    m_HC->SetIcon(wallet.GetCurrencyIcon(GameCurrencyType::Hard));
    m_SC->SetIcon(wallet.GetCurrencyIcon(GameCurrencyType::Soft));
    m_HeroToken->SetIcon(wallet.GetCurrencyIcon(GameCurrencyType::HeroToken));
    m_ILC->SetIcon(wallet.GetCurrencyIcon(GameCurrencyType::InLevel));
    m_CardChoiceToken->SetIcon(wallet.GetCurrencyIcon(GameCurrencyType::CardChoiceToken));
}

void CurrencyView::EnableILC(bool enabled) {
    m_ILC->Enable(enabled);
    // The whole row changes parent, so the other counters move along with the in-level one.
    m_Row->SetParent(enabled ? m_RunPlace : m_MenuPlace);
}

}  // namespace brindlemar
