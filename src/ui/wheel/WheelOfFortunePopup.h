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
    /// The free spin and the granted reward both come here; the day's sixth spin does nothing.
    void SpinWheel();
    void OnCloseButtonClick();

private:
    void OnStart() override;
    Routine Spin(int slice);
    Routine OnWheelStopped(int slice);
    void AwaitPrizePopup();
    Routine ShowNextAmounts();
    void RefreshSpinButton() const;
    void RefreshLilWheels() const;

    Handle<WheelDisc> _disc;
    Handle<WheelEffects> _effects;
    Template<LilWheel> _lilWheelPrefab;
    Handle<SceneObject> _lilWheelsRoot;
    Handle<Image> _spinButton;
    Sprite _inactiveSpinButtonSprite;
    Sprite _activeSpinButtonSprite;
    Handle<RVButton> _rvButton;
    Handle<Image> _rvButtonImage;
    Color _rvButtonColor;
    Color _rvButtonDisabledColor;

    std::vector<Handle<LilWheel>> _lilWheels;
    /// Until the prize is paid, so that neither closing nor another spin can lose it.
    bool _isSpinning = false;
    Subscription _prizePopupWatch;
};

}  // namespace brindlemar
