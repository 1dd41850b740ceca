/*
 * Derives the price of a piece from the number bought so far, and sells one when the wallet can
 * pay and a drop slot is free. That number is the only state that changes here, so a resumed run
 * gets its prices back through SetBoughtCount. The buttons are refreshed on changes to the drop
 * slots or the in-level currency, and after a purchase.
 */
#include "run/controller/PieceShop.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "run/GameManager.h"
#include "run/board/BottomGP.h"
#include "run/board/GridManager.h"
#include "ui/run/ProgressionView.h"

namespace brindlemar {

void PieceShop::Describe(Fields& fields) {
    fields("ilcPriceBase", m_ILCPriceBase);
    fields("ilcPriceOffset", m_ILCPriceOffset);
}

void PieceShop::OnWake() {
    Listen(GridManager::Instance()->onDropSlotChanged, this, &PieceShop::RefreshButtons);
    Listen(CurrencyManager::Instance()->onCurrencyChanged, [this](GameCurrencyType type) {
        // Other currencies do not affect whether a piece can be bought.
        if (type == GameCurrencyType::InLevel) RefreshButtons();
    });
}

int PieceShop::BasePrice() const {
    // A base of 10 and an offset of 5 make the fourth piece cost 10 + 3 * 5 = 25. The saturating
    // helpers keep a very high count from overflowing.
    return SaturatingAdd(m_ILCPriceBase, SaturatingMultiply(m_ILCPriceIndex, m_ILCPriceOffset));
}

int PieceShop::Price() const {
    return RoundToInt(BasePrice() * GameManager::Instance()->GetStat("BlockCostMult"));
}

void PieceShop::Buy() {
    if (!CanBuy()) return;
    // Read before the count goes up, or the player would pay the price of the next piece, 30
    // instead of 25.
    const int price = Price();
    // Raised before the money is spent, so that a refresh set off by the currency change already
    // shows the next price.
    m_ILCPriceIndex = SaturatingAdd(m_ILCPriceIndex, 1);
    PlaySFX("BuyBlock");
    CurrencyManager::Instance()->SpendCurrency(GameCurrencyType::InLevel, price,
                                               TrackingCurrencyPlacement::Block_Unlock);
    GridManager::Instance()->AddBuyableObject();
    RefreshButtons();
}

void PieceShop::RefreshButtons() {
    ProgressionView& view = *ProgressionView::Instance();
    const bool isAffordable = CurrencyManager::Instance()->HasCurrency(GameCurrencyType::InLevel, Price());
    view.RefreshBuyButton(GameManager::Instance()->PriceText(CurrencyStr::Format(Price()), isAffordable), CanBuy());
    // This button depends on a free slot alone, not on the money.
    view.SetRVButtonLocked(!BottomGP::Instance()->CanAddGridObject());
}

bool PieceShop::CanBuy() const {
    return BottomGP::Instance()->CanAddGridObject() &&
           CurrencyManager::Instance()->HasCurrency(GameCurrencyType::InLevel, Price());
}

}  // namespace brindlemar
