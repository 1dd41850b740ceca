#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "foundation/View.h"

namespace brindlemar {

class Image;
class Label;
class RVButton;

/// Offers the fallen hero a revive, with a countdown that beats like a heart.
class ReviveView : public View<ReviveView> {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    void SetTimerText(const std::string& text);
    /// The share of the countdown that has passed.
    void SetFill(float fill);
    RVButton& GetRVButton() const { return *m_RVButton; }

private:
    Routine Pulse();
    void OnNoThanksButton();

    Handle<RVButton> m_RVButton;
    Handle<SceneObject> m_ContainerTr;
    Handle<Label> m_TimerText;
    Handle<Image> m_FillImage;
    float m_ScaleDuration = 1;
    float m_ScaleFactor = 1;
    Curve m_ScaleCurve;

    RoutineHandle m_Pulse;
};

}  // namespace brindlemar
