#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "ui/menu/PreparationView.h"

namespace brindlemar {

class CharacterData;
class CharacterUI;
class HeroRoster;

/// Fills the main menu's hero tab: the roster, the highlighted hero with its model and prices, and its deck.
class HeroTab : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lists the roster and highlights the selected hero.
    void Build();
    void Highlight(const CharacterData& hero);
    const CharacterData& Highlighted() const { return *m_Highlighted; }

    void RefreshCharacterUIs() const;
    void RefreshUpgradeUI() const;
    void Celebrate() const;
    void ShowDeck() const;

private:
    void OnPanelChanged(PreparationView::Panel panel);
    void RefreshEntry(CharacterUI& entry, const CharacterData& hero) const;
    void OfferUnlock() const;
    void OfferLevel() const;

    Handle<HeroRoster> m_Roster;
    /// The portraits of heroes to come.
    std::vector<Sprite> m_FakeCharacters;

    Handle<PanelUI_Character> m_Panel;
    const CharacterData* m_Highlighted = nullptr;
    bool m_AreSkillsEnabled = false;
};

}  // namespace brindlemar
