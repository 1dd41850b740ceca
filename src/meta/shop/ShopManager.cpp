/*
 * Ties the shop to the day: it decides whether a new day has begun, then restarts or loads the gem
 * ladder and the daily offers accordingly. Events drive the rest: the end of the game's
 * initialisation sets up the shop, while purchases, ladder steps and visits to the tab refresh
 * prices or the notification.
 */
#include "meta/shop/ShopManager.h"

#include "engine/content/Fields.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "foundation/wallet/CurrencyManager.h"
#include "meta/shop/DailyOffers.h"
#include "meta/shop/GemLadder.h"
#include "run/GameManager.h"
#include "ui/menu/PreparationView.h"
#include "ui/shop/PanelUI_Shop.h"

namespace brindlemar {

void ShopManager::Describe(Fields& fields) {
    fields.Required("rerollInDescLocKey", m_RerollInDescLocKey);
    fields.Required("endOfTheDayDescLocKey", m_EndOfTheDayDescLocKey);
    fields("offers", m_Offers);
    fields("ladder", m_Ladder);
}

void ShopManager::OnWake() {
    using namespace RemoteClasses;
    // The records must be set up before the hero system's setting is read from them just below.
    InitRecords<CharacterSkills, NewGridSystem, RotationSystem>();
    PreparationView& menu = *PreparationView::Instance();
    m_IsHeroSystemEnabled = CharacterSkills::GetConfig().enableSystem;
    menu.m_ShopPanel->EnableDailyOffers(m_IsHeroSystemEnabled);

    Listen(GameManager::Instance()->onInitDone, this, &ShopManager::OnInitDone);
    Listen(m_Ladder->onClimbed, this, &ShopManager::RefreshNotif);
    Listen(CurrencyManager::Instance()->onCurrencyChanged, this, &ShopManager::OnCurrencyChanged);
    // What was bought on another tab meanwhile must not be sold a second time.
    Listen(menu.onPanelChanged, [this](PreparationView::Panel panel) {
        if (panel != PreparationView::Panel::SHOP) return;
        m_Offers->ValidateExhausted();
        RefreshNotif();
    });
}

void ShopManager::OnInitDone() {
    // Sets the ladder's index, which Show draws from. The notification comes last because it
    // depends on both the ladder and the offers.
    CheckDailyReset();
    m_Ladder->Show();
    RefreshNotif();
}

void ShopManager::OnCurrencyChanged(GameCurrencyType type) {
    // Offers are priced in hard currency, so no other change can affect what the player can
    // afford.
    if (type == GameCurrencyType::Hard) m_Offers->RefreshDailyOffers();
}

void ShopManager::CheckDailyReset() {
    SaveManager& save = *SaveManager::Instance();
    const bool isNewDay = m_DailyDateTime.Check(save.GetDailyShopDateTime(), "reset shop here");
    save.SetDailyShopDateTime(m_DailyDateTime.Text());

    // Before the draw, which flushes the store: the new date must not reach the disk with yesterday's step.
    if (isNewDay) {
        m_Ladder->Restart();
    } else {
        m_Ladder->Load();
    }

    // The ladder does not depend on the hero system, so it has been handled by now; only the daily
    // offers are skipped.
    if (!m_IsHeroSystemEnabled) return;
    // The second condition covers offers that become available in the middle of a day: no set has
    // been drawn yet, so there is nothing to load. The draw sets the unlocked mark, and later
    // starts on that day load the set.
    if (isNewDay || !save.IsDailyOfferSystemUnlocked()) {
        m_Offers->RerollDailyOffers();
    } else {
        m_Offers->LoadDailyOffers();
    }
}

void ShopManager::RefreshTime() {
    // The text is rebuilt only when the countdown reports a tick.
    if (!m_DailyDateTime.Tick()) return;
    PreparationView::Instance()->m_ShopPanel->SetRemTimeText(
        m_DailyDateTime.CountdownText(m_RerollInDescLocKey, m_EndOfTheDayDescLocKey));
}

void ShopManager::OnDailyOfferTap(int index) {
    m_Offers->Take(index);
    // Taking an offer can use up the last free one or bring in a whole new set, so the
    // notification is worked out afterwards.
    RefreshNotif();
}

void ShopManager::OnEvolutiveHCButton() {
    // Needs no refresh of its own, since a granted step raises onClimbed, which leads to
    // RefreshNotif.
    m_Ladder->Claim();
}

void ShopManager::RefreshNotif() const {
    PreparationView::Instance()->EnableShopNotif(m_Ladder->IsNextStepFree() || m_Offers->HasFreeOffer());
}

}  // namespace brindlemar
