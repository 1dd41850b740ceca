#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "foundation/View.h"

namespace brindlemar {

class CardData;
class CardUI;
class ScrollView;

/// Lists the cards that a hero's runs can offer.
class CharacterDeckPopup : public View<CharacterDeckPopup> {
public:
    void Describe(Fields& fields) override;
    void Show() override;

    void RegisterCard(const CardData& card);
    /// The rarest first.
    void SortCards();
    void ClearCards();

private:
    void OnCloseButton();

    Handle<ScrollView> m_ScrollView;
    Handle<SceneObject> m_CardContainer;
    Template<CardUI> m_CardPrefab;
    std::vector<Handle<CardUI>> m_CardUIs;
};

}  // namespace brindlemar
