/*
 * Keeps the shop tab's spawned widgets next to the containers and templates they are made from.
 * Describe binds the latter, and the Register methods fill the former at run time.
 */
#pragma once

#include <map>

#include "engine/content/Template.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class DailyOfferData;
class DailyOffer_UI;
class EvolutiveHC_UI;
class Label;

/// The shop's tab: the time left, the day's offers on their shelves, and the ladder on the counter.
class PanelUI_Shop : public PanelUI {
public:
    void Describe(Fields& fields) override;

    void SetRemTimeText(std::string_view text);

    void EnableDailyOffers(bool enabled);
    void ClearDailyOffers();
    // The index both picks the line and becomes the key for GetDailyOfferUI, which throws on an
    // index that was not registered.
    void RegisterDailyOffer(int index, const DailyOfferData& offer);
    DailyOffer_UI& GetDailyOfferUI(int index) const;

    void RegisterEvolutiveHCSlot(int amount);
    void EnableEvolutiveHCRV(bool enabled);
    void SetEvolutiveHCBuyable(bool buyable);
    void SetHighlightedEvolutiveHC(int index);
    Vec3 GetEvolutiveHCSlotPos(int index) const;
    void EnableEvolutiveHCNotif(int index, bool enabled);

private:
    Handle<Label> m_RemTimeText;
    std::vector<Handle<SceneObject>> m_DailyOfferContainers;
    Template<DailyOffer_UI> m_DailyOfferUIPrefab;
    int m_DailyOfferCountPerLine = 1;
    std::vector<Handle<SceneObject>> m_DailyOfferLines;
    Handle<SceneObject> m_EvolutiveHCContainer;
    Template<EvolutiveHC_UI> m_EvolutiveHCUIPrefab;

    // A map rather than a vector, so the caller's indices may have gaps.
    std::map<int, Handle<DailyOffer_UI>> m_DailyOfferUIs;
    // Empty until the first RegisterEvolutiveHCSlot; ClearDailyOffers leaves it alone.
    Handle<EvolutiveHC_UI> m_EvolutiveHCUI;
};

}  // namespace brindlemar
