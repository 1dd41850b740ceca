#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "foundation/View.h"

namespace brindlemar {

class Box;
class CardData;
class CardUI;
class RVButton;

/// The cards on offer at a chest, with the buttons to roll them again or take them all.
class CardChoiceView : public View<CardChoiceView> {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    CardUI& RegisterCard(const CardData& card, bool isByRV);
    void ClearCards();
    const std::vector<Handle<CardUI>>& GetCardUIs() const { return m_CardUIs; }

    /// Brings the entries in one after another. The screen must be up.
    void PlayDealAnim();
    void PlaySelectAnim(int index);
    void PlaySkipAnim(int index);

    void EnableTakeAllRV(bool isEnabled) { m_TakeAllRVContainer->SetActive(isEnabled); }
    void EnableRerollRV(bool isEnabled) { m_RerollRVContainer->SetActive(isEnabled); }
    RVButton& GetTakeAllRVButton() const;
    RVButton& GetRerollRVButton() const;

private:
    Handle<Box> m_ContentTr;
    float m_NormalContentHeight = 0;
    float m_CardTokenContentHeight = 0;
    Handle<SceneObject> m_CardContainer;
    Template<CardUI> m_CardPrefab;
    float m_DealInterval = 0;
    Handle<SceneObject> m_TakeAllRVContainer;
    Handle<RVButton> m_TakeAllRVButton;
    Handle<SceneObject> m_RerollRVContainer;
    Handle<RVButton> m_RerollRVButton;

    std::vector<Handle<CardUI>> m_CardUIs;
};

}  // namespace brindlemar
