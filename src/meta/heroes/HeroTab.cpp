/*
 * Drives the hero tab from one shared pointer, m_Highlighted, which Highlight sets and the refresh
 * methods read. Build must run first: it fetches the panel, registers the roster in order,
 * highlights the selected hero and then starts listening for panel changes. From there each
 * Highlight rewrites the hero's texts, the upgrade button and the roster entries. The upgrade
 * button has three states: unlock, level up or hidden, chosen from the hero's state and the skills
 * flag.
 */
#include "meta/heroes/HeroTab.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/data/cards/CardData.h"
#include "foundation/data/heroes/CharacterData.h"
#include "foundation/localization/Localization.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/wallet/CurrencyManager.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/heroes/HeroPrices.h"
#include "meta/heroes/HeroRoster.h"
#include "meta/preview/PreviewCamera.h"
#include "run/GameManager.h"
#include "ui/heroes/CharacterDeckPopup.h"
#include "ui/heroes/CharacterUI.h"
#include "ui/heroes/PanelUI_Character.h"

namespace brindlemar {
namespace {

using enum GameCurrencyType;

Sprite IconOf(GameCurrencyType type) {
    return CurrencyManager::Instance()->GetCurrencyIcon(type);
}

std::string PriceText(int price, bool isCovered) {
    return GameManager::Instance()->PriceText(CurrencyStr::Format(price), isCovered);
}

}  // namespace

void HeroTab::Describe(Fields& fields) {
    fields("roster", m_Roster);
    fields("fakeCharacters", m_FakeCharacters);
}

void HeroTab::Build() {
    PreparationView& menu = *PreparationView::Instance();
    // Read once here and kept, so a later change of the config has no effect on this tab until
    // Build runs again.
    m_AreSkillsEnabled = RemoteClasses::CharacterSkills::GetConfig().enableSystem;
    m_Panel = menu.m_CharacterPanel;
    m_Panel->EnableSkillLayout(m_AreSkillsEnabled);
    m_Panel->EnableSkillButton(m_AreSkillsEnabled);
    for (const CharacterData* hero : m_Roster->All()) m_Panel->RegisterCharacter(*hero);
    for (const Sprite& portrait : m_FakeCharacters) m_Panel->RegisterFakeCharacter(portrait);
    Highlight(m_Roster->Selected());
    // Comes after Highlight because the handler dereferences m_Highlighted, which is null until
    // then.
    Listen(menu.onPanelChanged, this, &HeroTab::OnPanelChanged);
}

void HeroTab::Highlight(const CharacterData& hero) {
    // Keeps the address, not a copy, so the hero must outlive its highlight. It is set before the
    // refreshes below, which read it.
    m_Highlighted = &hero;
    m_Panel->Init(hero.GetLocalizedDisplayName(), hero.GetLocalizedDescription(), hero.m_UpgradeIcon);
    PreviewCamera& preview = *PreviewCamera::Instance();
    // The preview is shared with other setups, so the model is replaced only while this tab's
    // setup is active. A highlight made under another setup gets its model when the tab opens,
    // since OnPanelChanged highlights again.
    if (preview.GetCurrentSetup() == PreviewSetupType::CHARACTER_PANEL) preview.SetModel(0, hero.m_GenericModelPrefab);
    RefreshUpgradeUI();
    RefreshCharacterUIs();
}

void HeroTab::OnPanelChanged(PreparationView::Panel panel) {
    // Going to combat leaves the preview exactly as it is; other panels reach the end and switch
    // it on or off.
    if (panel == PreparationView::Panel::COMBAT) return;
    PreviewCamera& preview = *PreviewCamera::Instance();
    const bool isOpen = panel == PreparationView::Panel::CHARACTER;
    if (isOpen) {
        // Must precede Highlight, which skips the model unless this setup is current.
        preview.ChangeSetup(PreviewSetupType::CHARACTER_PANEL);
        // Also writes the texts afresh, in case the language has changed.
        Highlight(*m_Highlighted);
    }
    preview.EnablePreview(isOpen);
}

void HeroTab::RefreshCharacterUIs() const {
    // Entries and heroes are paired by position: entry 2 shows the hero at index 2. This holds
    // because Build registers heroes in roster order, before the fake ones.
    for (int i = 0; i < Count(m_Roster->All()); ++i) RefreshEntry(m_Panel->GetCharacterUI(i), *m_Roster->All()[i]);
}

void HeroTab::RefreshEntry(CharacterUI& entry, const CharacterData& hero) const {
    const bool isUnlocked = hero.IsUnlocked();
    const bool hasLevels = isUnlocked && m_AreSkillsEnabled;
    const std::string price = std::to_string(hero.m_HCPrice);
    // The next hero to unlock shows progress in unlock cards instead of a gem price. Both use
    // m_HCPrice: with 3 cards held and a price of 10, the entry reads "3/10".
    if (m_AreSkillsEnabled && &hero == m_Roster->GetNextCharacterUnlock()) {
        const int held = CurrencyManager::Instance()->GetCurrency(HeroUnlockCard);
        entry.SetLocked(true, IconOf(HeroUnlockCard), std::to_string(held) + "/" + price);
    } else {
        entry.SetLocked(!isUnlocked, IconOf(Hard), price);
    }
    entry.SetName(hero.GetLocalizedDisplayName());
    entry.SetSelected(isUnlocked && &hero == &m_Roster->Selected());
    entry.SetHighlighted(&hero == m_Highlighted);
    entry.EnableLevel(hasLevels);
    // Levels count from 0 in the data and from 1 on screen, so level 0 is shown as 1.
    entry.SetLevel(hero.GetLevel() + 1);
    entry.EnableCardProgress(hasLevels && !hero.IsMax(), IconOf(HeroCard));
    entry.RefreshCardProgress(hero.GetShardCount(), hero.GetShardGoal());
}

void HeroTab::RefreshUpgradeUI() const {
    const CharacterData& hero = *m_Highlighted;
    // A locked hero can be offered whether or not skills are enabled, so this test comes first. An
    // unlocked hero at its maximum, or with skills disabled, has nothing to buy and loses the
    // button.
    if (!hero.IsUnlocked()) {
        OfferUnlock();
    } else if (m_AreSkillsEnabled && !hero.IsMax()) {
        OfferLevel();
    } else {
        m_Panel->EnableUpgradeButton(false);
    }
    m_Panel->RefreshCharacterStats(hero.GetLevelStr(), hero.GetLifeStr(), hero.GetDamageStr(), m_AreSkillsEnabled,
                                   hero.GetLocalizedUpgradeStr());
}

void HeroTab::OfferUnlock() const {
    const auto price = HeroUnlockPrice::Of(*m_Highlighted, *m_Roster);
    m_Panel->EnableUpgradeButton(true);
    m_Panel->RefreshUpgradeButton(GetTranslation("l_unlock"), IconOf(Hard), std::to_string(price.gems),
                                  price.IsAffordable());
    // Unlocking takes one currency, so this clears the second one that OfferLevel may have left
    // showing for the previous hero.
    m_Panel->EnableUpgradeSecondCurrency(false, {}, {});
}

void HeroTab::OfferLevel() const {
    const auto price = HeroLevelPrice::Of(*m_Highlighted);
    m_Panel->EnableUpgradeButton(true);
    // Shards and tokens each carry their own covered flag into their text, while the button
    // depends on the price as a whole.
    m_Panel->RefreshUpgradeButton(GetTranslation("l_upgrade"), IconOf(HeroCard),
                                  PriceText(price.shards, price.hasShards), price.IsAffordable());
    m_Panel->EnableUpgradeSecondCurrency(true, IconOf(HeroToken), PriceText(price.tokens, price.hasTokens));
}

void HeroTab::Celebrate() const {
    m_Panel->Celebrate();
}

void HeroTab::ShowDeck() const {
    CharacterDeckPopup& popup = *CharacterDeckPopup::Instance();
    popup.ClearCards();
    for (const CardData* card : m_Highlighted->m_Cards) {
        // Without the skill system, ultimate cards are left out of the deck shown.
        if (m_AreSkillsEnabled || card->m_CardValue != CardValue::ULTI) popup.RegisterCard(*card);
    }
    popup.SortCards();
    popup.Show();
}

}  // namespace brindlemar
