#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace brindlemar {

class Button;
class EvolutiveHCSlot_UI;

/// The shop's ladder: a row of steps over the button that claims the next one.
class EvolutiveHC_UI : public Component {
public:
    void Describe(Fields& fields) override;

    void RegisterSlot(int amount);
    /// The steps before it show as claimed.
    void SetHighlightedIndex(int index);
    void SetBuyable(bool buyable);
    void EnableRV(bool enabled);
    Vec3 GetEvolutiveHCSlotPos(int index) const;
    void EnableEvolutiveHCNotif(int index, bool enabled);

private:
    void OnButtonTap();

    Handle<Button> m_Button;
    Handle<SceneObject> m_RVGo;
    Handle<SceneObject> m_SlotContainer;
    Template<EvolutiveHCSlot_UI> m_SlotUIPrefab;
    /// Ever larger piles, by step.
    std::vector<Sprite> m_SlotIcons;

    std::vector<Handle<EvolutiveHCSlot_UI>> m_SlotUIs;
};

}  // namespace brindlemar
