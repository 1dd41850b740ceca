#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "foundation/View.h"

namespace brindlemar {

class PermaCardData;
class PermaCardUnlockUI;

/// Reveals the cards of an offer one after the other, to be claimed or rerolled.
class PermaCardUnlockView : public View<PermaCardUnlockView> {
public:
    void Describe(Fields& fields) override;

    /// Also ends a reveal that is under way.
    void Clear();
    void Play(const std::vector<const PermaCardData*>& cards);

private:
    Routine Reveal(float scale);
    Routine Pop(Handle<PermaCardUnlockUI> card, float scale) const;
    void OnClaimButton();
    void OnRerollButton();

    Handle<SceneObject> m_Container;
    Template<PermaCardUnlockUI> m_SoloCardPrefab;
    float m_SoloCardUnlockScaleFactor = 1;
    Template<PermaCardUnlockUI> m_MultipleCardPrefab;
    float m_UnlockDelay = 0;
    float m_ScaleDuration = 0;
    Curve m_ScaleCurve;

    std::vector<Handle<PermaCardUnlockUI>> m_PermaCardUnlockUIs;
    RoutineHandle m_Reveal;
};

}  // namespace brindlemar
