/*
 * Declares what the evolution panels share. The public setters take texts and icons that are ready
 * to show, and the private handlers answer the buttons, so a derived panel adds just its own
 * widgets.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Button;
class Image;
class Label;

/// Base of both evolution panels: this age and the next, the reward, and the buttons to evolve and to see the timeline.
class EvolutionOfferUI : public PanelUI {
public:
    // The text is already formatted by the caller and is shown as it is. It is not used when
    // isFree is set, and isFree also outweighs isAffordable.
    struct Price {
        std::string text;
        Sprite currencyIcon;
        bool isAffordable = false;
        bool isFree = false;
    };

    void Describe(Fields& fields) override;

    void SetTimeline(std::string_view text);
    void SetEvolveDesc(std::string_view text);
    void SetCurrentWorld(std::string_view name, Sprite icon);
    void SetNextWorld(std::string_view name, Sprite icon);
    void SetHCRewardAmount(int amount);
    void RefreshEvolveButton(const Price& price);

private:
    // Private here, yet still called through the base class, since access is checked where the
    // call is made.
    void OnWake() override;
    void OnEvolveButton();
    void OnPopupButton();

    Handle<Label> m_TimelineText;
    Handle<Label> m_CurrentWorldName;
    Handle<Image> m_CurrentWorldIcon;
    Handle<Label> m_NextWorldName;
    Handle<Image> m_NextWorldIcon;
    Handle<Label> m_EvolveDesc;
    Handle<Button> m_EvolveButton;
    Handle<SceneObject> m_EvolveCurrencyContainer;
    Handle<Image> m_EvolveCurrencyIcon;
    Handle<Label> m_EvolveCurrencyPrice;
    Handle<Label> m_ReachLevelText;
    Handle<Image> m_HCRewardCurrencyIcon;
    Handle<Label> m_HCRewardCurrencyAmount;
};

}  // namespace brindlemar
