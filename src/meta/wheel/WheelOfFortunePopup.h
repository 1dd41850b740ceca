#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class Image;
class LilWheel;
class RVButton;
class WheelDisc;
class WheelEffects;

/// The daily wheel. Unlike other screens it keeps saved state, the day and its spin count, and it runs each spin from
/// the tap to the prize.
class WheelOfFortunePopup : public View<WheelOfFortunePopup> {
public:
    void Describe(Fields& fields) override;
    void Show() override;

private:
    void OnStart() override;
    void SpinWheel();
    void OnCloseButtonClick();
    Routine Spin(int slice);
    void AwaitPrizePopup();
    Routine ShowNextAmounts();
    void RefreshSpinButton() const;
    void RefreshLilWheels() const;

    Handle<WheelDisc> m_Disc;
    Handle<WheelEffects> m_Effects;
    Template<LilWheel> m_LilWheelPrefab;
    Handle<SceneObject> m_LilWheelsRoot;
    Handle<Image> m_SpinButton;
    Sprite m_InactiveSpinButtonSprite;
    Sprite m_ActiveSpinButtonSprite;
    Handle<RVButton> m_RvButton;
    Handle<Image> m_RvButtonImage;
    Color m_RvButtonColor;
    Color m_RvButtonDisabledColor;

    std::vector<Handle<LilWheel>> m_LilWheels;
    /// Until the prize is paid, so that neither closing nor another spin can lose it.
    bool m_IsSpinning = false;
    Subscription m_PrizePopupWatch;
};

}  // namespace brindlemar
