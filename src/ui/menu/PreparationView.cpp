/*
 * Switches the main menu between its pages and relays calls to the tab buttons. A tab press runs
 * through OnTabButton to ChangePanel, which records the open panel, brings each tab and page into
 * line with it, shows or hides the side buttons and then tells the listeners. Weapon mode decides
 * whether the evolution or the permanent card tab takes part, and the remote configuration decides
 * which combat layout is used. The remaining methods forward to a single widget, so managers can
 * lock, hide or badge a tab without handling its parts.
 */
#include "ui/menu/PreparationView.h"

#include "engine/content/Fields.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/sound/SoundManager.h"
#include "meta/quests/DailyQuestManager.h"
#include "meta/upgrades/UpgradeManager.h"
#include "ui/bonuses/BenedictionButton.h"
#include "ui/evolution/PanelUI_Evolution.h"
#include "ui/heroes/PanelUI_Character.h"
#include "ui/menu/PanelButtonUI.h"
#include "ui/menu/PanelUI_Combat.h"
#include "ui/permacards/PanelUI_PermaCard.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/shop/PanelUI_Shop.h"
#include "ui/upgrades/PanelUI_Upgrade.h"

namespace brindlemar {

void PreparationView::Describe(Fields& fields) {
    // The override replaces the base version, so the base has to be called for its own fields to
    // be described.
    View::Describe(fields);
    fields("characterButton", m_CharacterButton);
    fields("characterPanel", m_CharacterPanel);
    fields("upgradeButton", m_UpgradeButton);
    fields("upgradePanel", m_UpgradePanel);
    fields("combatButton", m_CombatButton);
    fields("combatPanel", m_CombatPanel);
    fields("combatPanelRetake", m_CombatPanelRetake);
    fields("permaCardButton", m_PermaCardButton);
    fields("permaCardPanel", m_PermaCardPanel);
    fields("evolutionButton", m_EvolutionButton);
    fields("evolutionPanel", m_EvolutionPanel);
    fields("shopButton", m_ShopButton);
    fields("shopPanel", m_ShopPanel);
    fields("benedictionButton", m_BenedictionButton);
    fields("settingsContainer", m_SettingsContainer);
    fields("leftButtonsContainer", m_LeftButtonsContainer);
    fields("dailyQuestButton", m_DailyQuestButton);
    fields("dailyQuestNotif", m_DailyQuestNotif);
    fields("wheelOfFortuneButton", m_WheelOfFortuneButton);
    fields("rightButtonsContainer", m_RightButtonsContainer);

    fields.Handler("OnCharacterButton", this, &PreparationView::OnCharacterButton);
    fields.Handler("OnUpgradeButton", this, &PreparationView::OnUpgradeButton);
    fields.Handler("OnCombatButton", this, &PreparationView::OnCombatButton);
    fields.Handler("OnPermaCardButton", this, &PreparationView::OnPermaCardButton);
    fields.Handler("OnEvolutionButton", this, &PreparationView::OnEvolutionButton);
    fields.Handler("OnShopButton", this, &PreparationView::OnShopButton);
    fields.Handler("OnDailyQuestButton", this, &PreparationView::OnDailyQuestButton);
    fields.Handler("OnSettingsButton", this, &PreparationView::OnSettingsButton);
}

void PreparationView::ChangePanel(Panel panel) {
    // Set before the refreshes, since RefreshTab compares each tab with this member and not with
    // an argument. For SHOP, the shop comparison alone is true, so the shop page goes on and the
    // other refreshed pages go off.
    m_CurrentPanel = panel;
    RefreshTab(Panel::CHARACTER, *m_CharacterButton, *m_CharacterPanel);
    RefreshTab(Panel::UPGRADE, *m_UpgradeButton, *m_UpgradePanel);
    // Only the layout in use is switched; the other combat layout is not touched here.
    RefreshTab(Panel::COMBAT, *m_CombatButton, GetCombatPanel());
    // The two tabs are alternatives. The one that does not belong to the current weapon mode is
    // skipped whole: neither its button nor its page changes.
    if (UpgradeManager::Instance()->GetWeaponMode() == WeaponMode::WEAPON_SHARDABLE) {
        RefreshTab(Panel::EVOLUTION, *m_EvolutionButton, *m_EvolutionPanel);
    } else {
        RefreshTab(Panel::PERMA_CARD, *m_PermaCardButton, *m_PermaCardPanel);
    }
    RefreshTab(Panel::SHOP, *m_ShopButton, *m_ShopPanel);

    // The side buttons accompany the combat page alone.
    for (const auto& container : {m_SettingsContainer, m_LeftButtonsContainer, m_RightButtonsContainer}) {
        container->SetActive(panel == Panel::COMBAT);
    }
    // Raised last, so a listener finds the pages already switched and GetCurrentPanel returning
    // the new value.
    onPanelChanged.Raise(panel);
}

void PreparationView::RefreshTab(Panel tab, PanelButtonUI& button, PanelUI& panel) const {
    const bool isOpen = tab == m_CurrentPanel;
    // A locked tab keeps its lock look, as Select would repaint it. Its page is still switched
    // below, so code can open the page of a locked tab.
    if (!button.IsLocked()) button.Select(isOpen);
    panel.Object().SetActive(isOpen);
}

// The configuration is read on each call and nothing is cached, so callers should ask again
// instead of keeping the reference.
PanelUI_Combat& PreparationView::GetCombatPanel() const {
    return RemoteClasses::MainMenuRetake::GetConfig().enableSystem ? *m_CombatPanelRetake : *m_CombatPanel;
}

// The path for presses. Code that calls ChangePanel directly, as OnStart does, switches the page
// without the tap sound.
void PreparationView::OnTabButton(Panel panel) {
    ChangePanel(panel);
    PlayUITap();
}

void PreparationView::OnDailyQuestButton() {
    // Not a tab: the quest manager handles the press, and the current panel and its event stay as
    // they are.
    DailyQuestManager::Instance()->OnDailyQuestButton();
    PlayUITap();
}

void PreparationView::OnSettingsButton() {
    SettingsPopup::Instance()->Show();
    PlayUITap();
}

void PreparationView::EnableBenedictionButton(bool enabled) {
    m_BenedictionButton->Object().SetActive(enabled);
}

void PreparationView::SetBenedictionIcon(int index, Sprite icon) {
    // The index is passed on unchecked; its range is set by BenedictionButton.
    m_BenedictionButton->SetSpotIcon(index, icon);
}

void PreparationView::SetBenedictionColor(int index, Color color) {
    m_BenedictionButton->SetSpotColor(index, color);
}

void PreparationView::EnableCharacterButton(bool enabled) {
    // Removes the whole tab from view, whereas LockCharacterButton leaves it visible, not
    // interactable and with a text. The same difference holds for the other tabs that offer both.
    m_CharacterButton->Object().SetActive(enabled);
}

void PreparationView::LockCharacterButton(std::string_view text) {
    m_CharacterButton->SetLocked(text);
}

void PreparationView::UnlockCharacterButton() {
    m_CharacterButton->Unlock();
}

void PreparationView::EnableCharacterNotif(bool enabled) {
    m_CharacterButton->EnableNotif(enabled);
}

void PreparationView::EnableUpgradeButton(bool enabled) {
    m_UpgradeButton->Object().SetActive(enabled);
}

void PreparationView::LockUpgradeButton(std::string_view text) {
    m_UpgradeButton->SetLocked(text);
}

void PreparationView::UnlockUpgradeButton() {
    m_UpgradeButton->Unlock();
}

void PreparationView::EnableUpgradeNotif(bool enabled) {
    m_UpgradeButton->EnableNotif(enabled);
}

// The combat tab can be locked but, unlike the others, has no call to hide it or give it a badge.
// It is the tab the menu opens on.
void PreparationView::LockCombatButton(std::string_view text) {
    m_CombatButton->SetLocked(text);
}

void PreparationView::UnlockCombatButton() {
    m_CombatButton->Unlock();
}

void PreparationView::EnablePermaCardButton(bool enabled) {
    // Weapon mode is not consulted here, nor in EnableEvolutionButton. The caller has to show the
    // tab that matches the mode, because ChangePanel refreshes just that one.
    m_PermaCardButton->Object().SetActive(enabled);
}

void PreparationView::LockPermaCardButton(std::string_view text) {
    m_PermaCardButton->SetLocked(text);
}

void PreparationView::UnlockPermaCardButton() {
    m_PermaCardButton->Unlock();
}

void PreparationView::EnablePermaCardNotif(bool enabled) {
    m_PermaCardButton->EnableNotif(enabled);
}

void PreparationView::EnableEvolutionButton(bool enabled) {
    m_EvolutionButton->Object().SetActive(enabled);
}

void PreparationView::LockEvolutionButton(std::string_view text) {
    m_EvolutionButton->SetLocked(text);
}

void PreparationView::UnlockEvolutionButton() {
    m_EvolutionButton->Unlock();
}

void PreparationView::EnableEvolutionNotif(bool enabled) {
    // The badge is separate from lock and selection: PanelButtonUI changes it in EnableNotif
    // alone, so it stays until it is switched off.
    m_EvolutionButton->EnableNotif(enabled);
}

void PreparationView::EnableShopButton(bool enabled) {
    m_ShopButton->Object().SetActive(enabled);
}

void PreparationView::LockShopButton(std::string_view text) {
    m_ShopButton->SetLocked(text);
}

void PreparationView::UnlockShopButton() {
    m_ShopButton->Unlock();
}

void PreparationView::EnableShopNotif(bool enabled) {
    m_ShopButton->EnableNotif(enabled);
}

}  // namespace brindlemar
