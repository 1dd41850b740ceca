#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Box;
class Image;

/// Makes the selected tab grow, and lift its icon, while the other tabs share the rest of the bar.
class PanelButtonUI_Selection : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;
    void OnFrame() override;

    void Select(bool selected);

private:
    /// 0 is unselected and 1 selected.
    void SetLook(float t);

    Handle<Box> m_ButtonContainerTr;
    int m_ButtonCount = 2;
    Handle<Image> m_ButtonImage;
    Handle<Box> m_ButtonTr;
    float m_ButtonSpacing = 0;
    Handle<Box> m_IconTr;
    /// Each pair holds the unselected value, then the selected one.
    Vec2 m_SelectionIconScale{1};
    Vec2 m_SelectionIconY{0};
    Vec2 m_SelectionHeight{0};
    float m_SelectionWidthPercent = 0;
    float m_SelectionDuration = 0;
    Curve m_SelectionCurve;
    /// Pixels of the background's art to a design pixel: the more, the thinner its border.
    float m_UnselectedPixelMult = 1;
    float m_SelectedPixelMult = 1;

    float m_DefaultWidthPercent = 0;
    float m_CurrentWidthPercent = 0;
};

}  // namespace brindlemar
