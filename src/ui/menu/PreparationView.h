/*
 * Declares the menu screen that other code reaches through its shared instance. Button handlers
 * funnel into one private routine, while ChangePanel is open to code that wants to switch pages
 * without a press. Tabs and pages are public handles so that managers can work on them directly,
 * and the side widgets are private behind small forwarding calls. The current panel is the one
 * piece of state the class itself tracks, and onPanelChanged announces it.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

// Declarations are enough for the handles below. Code that calls into a page has to include that
// page's own header, as PanelUI_Combat.cpp does for the upgrade page.
class BenedictionButton;
class PanelButtonUI;
class PanelUI;
class PanelUI_Character;
class PanelUI_Combat;
class PanelUI_Evolution;
class PanelUI_PermaCard;
class PanelUI_Shop;
class PanelUI_Upgrade;

/// The main menu: a bar of tabs, the panel of the chosen one and, beside the combat panel, the side buttons. It holds
/// no game state: each manager takes the panel and the tab that it fills.
class PreparationView : public View<PreparationView> {
public:
    // PERMA_CARD and EVOLUTION exclude each other in use: the weapon mode settles which of them
    // ChangePanel refreshes. A new value needs its own RefreshTab call there, or its page will
    // never be switched.
    enum class Panel { CHARACTER, UPGRADE, COMBAT, PERMA_CARD, EVOLUTION, SHOP };

    void Describe(Fields& fields) override;

    // Does the full refresh and raises the event even when the panel is already open. It does not
    // check whether the tab is locked.
    void ChangePanel(Panel panel);
    Panel GetCurrentPanel() const { return m_CurrentPanel; }
    /// The layout of the combat panel that the remote configuration selects.
    PanelUI_Combat& GetCombatPanel() const;

    // These handlers are public because code opens tabs through them too: the combat page's evolve
    // button calls OnEvolutionButton or OnUpgradeButton, tap sound included.
    void OnCharacterButton() { OnTabButton(Panel::CHARACTER); }
    void OnUpgradeButton() { OnTabButton(Panel::UPGRADE); }
    void OnCombatButton() { OnTabButton(Panel::COMBAT); }
    void OnPermaCardButton() { OnTabButton(Panel::PERMA_CARD); }
    void OnEvolutionButton() { OnTabButton(Panel::EVOLUTION); }
    void OnShopButton() { OnTabButton(Panel::SHOP); }
    void OnSettingsButton();
    void OnDailyQuestButton();

    void EnableBenedictionButton(bool enabled);
    void SetBenedictionIcon(int index, Sprite icon);
    void SetBenedictionColor(int index, Color color);

    void EnableCharacterButton(bool enabled);
    void LockCharacterButton(std::string_view text);
    void UnlockCharacterButton();
    void EnableCharacterNotif(bool enabled);

    void EnableUpgradeButton(bool enabled);
    void LockUpgradeButton(std::string_view text);
    void UnlockUpgradeButton();
    void EnableUpgradeNotif(bool enabled);

    void LockCombatButton(std::string_view text);
    void UnlockCombatButton();

    void EnablePermaCardButton(bool enabled);
    void LockPermaCardButton(std::string_view text);
    void UnlockPermaCardButton();
    void EnablePermaCardNotif(bool enabled);

    void EnableEvolutionButton(bool enabled);
    void LockEvolutionButton(std::string_view text);
    void UnlockEvolutionButton();
    void EnableEvolutionNotif(bool enabled);

    void EnableShopButton(bool enabled);
    void LockShopButton(std::string_view text);
    void UnlockShopButton();
    void EnableShopNotif(bool enabled);

    void EnableWheelOfFortuneButton(bool enabled) { m_WheelOfFortuneButton->SetActive(enabled); }
    void EnableDailyQuestButton(bool enabled) { m_DailyQuestButton->SetActive(enabled); }
    void EnableDailyQuestNotif(bool enabled) { m_DailyQuestNotif->SetActive(enabled); }

    /// Also raised when the tab that is already open is chosen again.
    Event<Panel> onPanelChanged;

    Handle<PanelButtonUI> m_CharacterButton;
    Handle<PanelUI_Character> m_CharacterPanel;
    Handle<PanelButtonUI> m_UpgradeButton;
    Handle<PanelUI_Upgrade> m_UpgradePanel;
    Handle<PanelButtonUI> m_CombatButton;
    Handle<PanelUI_Combat> m_CombatPanel;
    // The second layout of the combat page. Use GetCombatPanel to reach the one in use, since
    // filling a fixed handle may fill the layout that is not shown.
    Handle<PanelUI_Combat> m_CombatPanelRetake;
    Handle<PanelButtonUI> m_PermaCardButton;
    // PermaCardPanel() returns this page, so the permanent card code depends on the handle staying
    // public.
    Handle<PanelUI_PermaCard> m_PermaCardPanel;
    Handle<PanelButtonUI> m_EvolutionButton;
    Handle<PanelUI_Evolution> m_EvolutionPanel;
    Handle<PanelButtonUI> m_ShopButton;
    Handle<PanelUI_Shop> m_ShopPanel;

private:
    // The opening refresh puts tabs, pages and side buttons in agreement, whatever was active in
    // the scene beforehand.
    void OnStart() override { ChangePanel(Panel::COMBAT); }
    void OnTabButton(Panel panel);
    // Const because it changes the widgets and not the menu's own members; ChangePanel has to set
    // m_CurrentPanel first.
    void RefreshTab(Panel tab, PanelButtonUI& button, PanelUI& panel) const;

    Handle<BenedictionButton> m_BenedictionButton;
    Handle<SceneObject> m_SettingsContainer;
    Handle<SceneObject> m_LeftButtonsContainer;
    Handle<SceneObject> m_DailyQuestButton;
    Handle<SceneObject> m_DailyQuestNotif;
    Handle<SceneObject> m_WheelOfFortuneButton;
    Handle<SceneObject> m_RightButtonsContainer;
    // Matches the panel that OnStart opens, so GetCurrentPanel gives the same answer before and
    // after the first refresh.
    Panel m_CurrentPanel = Panel::COMBAT;
};

}  // namespace brindlemar
