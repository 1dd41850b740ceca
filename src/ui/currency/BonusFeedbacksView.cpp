#include "ui/currency/BonusFeedbacksView.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Box.h"
#include "foundation/wallet/RewardFlight.h"

namespace brindlemar {

void BonusFeedbacksView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("bonusContainerTr", m_BonusContainerTr);
    fields("bonusDuration", m_BonusDuration);
    fields("bonusMoveCurve", m_BonusMoveCurve);
    fields("bonusScaleFactor", m_BonusScaleFactor);
    fields("bonusScaleCurve", m_BonusScaleCurve);
}

void BonusFeedbacksView::PlayBonusAnim(SceneObject& item, const RewardFlight& flight, Vec2 target) {
    const Vec3 start = flight.isFromWorld ? Vec3(Camera::Main()->WorldToScreen(flight.start), 0) : flight.start;
    item.SetParent(&m_BonusContainerTr->Object());
    RunToTheEnd(Fly(&item, start, target));
}

Routine BonusFeedbacksView::Fly(Handle<SceneObject> item, Vec3 start, Vec2 target) {
    const Vec3 end(target * m_BonusContainerTr->WorldBounds().max, 0);
    co_await OverRealTime(m_BonusDuration, [&](float t) {
        item->SetPosition(Lerp(start, end, m_BonusMoveCurve.Evaluate01(t)));
        item->SetLocalScale(Lerp(1.f, m_BonusScaleFactor, m_BonusScaleCurve.Evaluate01(t)));
    });
    item->Destroy();
}

}  // namespace brindlemar
