/*
 * Schedules reward badges and flies them to their targets. PlayBonusAnim picks a free start and a
 * departure time, records the badge in m_Flying and starts Fly, which waits, tweens the badge,
 * reports the landing and destroys it. The last departure and last landing carry over from call to
 * call, so each new badge queues behind the earlier ones. All times are real time, and a handle in
 * m_Flying turns false once its badge is gone.
 */
#include "ui/currency/BonusFeedbacksView.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/FadeGroup.h"
#include "foundation/wallet/RewardFlight.h"

namespace brindlemar {

void BonusFeedbacksView::Describe(Fields& fields) {
    View::Describe(fields);
    fields("bonusContainerTr", m_BonusContainerTr);
    fields("bonusDuration", m_BonusDuration);
    fields("bonusMoveCurve", m_BonusMoveCurve);
    fields("bonusScaleFactor", m_BonusScaleFactor);
    fields("bonusScaleCurve", m_BonusScaleCurve);
    // Without this curve the opacity of a badge is left as it is.
    fields.Optional("bonusFadeCurve", m_BonusFadeCurve);
    fields("bonusSpacing", m_BonusSpacing);
    // A negative spacing would let a later badge set off before an earlier one.
    fields.Check("bonusSpacing", m_BonusSpacing >= 0, "must not be below zero");
    fields("bonusReach", m_BonusReach);
}

void BonusFeedbacksView::PlayBonusAnim(SceneObject& item, const RewardFlight& flight, Vec2 target,
                                       std::function<void()> onLanded) {
    const Vec3 start =
        ClearStart(flight.isFromWorld ? Vec3(Camera::Main()->WorldToScreen(flight.start), 0) : flight.start);
    const float now = Time::RealNow();
    // With a spacing of 0.2, three badges requested at time 10 depart at 10, 10.2 and 10.4. After
    // a pause longer than the spacing, `now` wins and the badge leaves at once.
    float departure = std::max(now, m_LastDeparture + m_BonusSpacing);
    if (flight.waitsForLanding) {
        // If the earlier badges depart at 10 and 10.2 and fly for 1, this one departs at 11.2. Its
        // own arrival is not recorded, so others that wait for a landing do not wait for it.
        departure = std::max(departure, m_LastLanding);
    } else {
        m_LastLanding = std::max(m_LastLanding, departure + m_BonusDuration);
    }
    m_LastDeparture = departure;

    item.SetParent(&m_BonusContainerTr->Object());
    item.SetPosition(start);
    // Gives the badge the size at which its flight begins, so it does not change size when Fly
    // takes over.
    item.SetLocalScale(Lerp(1.f, m_BonusScaleFactor, m_BonusScaleCurve.Evaluate01(0)));
    item.SetActive(departure <= now);
    // Added after ClearStart has run, or the badge would find itself in its own way.
    m_Flying.emplace_back(&item);
    RunToTheEnd(Fly(&item, start, target, departure - now, std::move(onLanded)));
}

bool BonusFeedbacksView::IsBusy() const {
    return std::ranges::any_of(m_Flying, [](const Handle<SceneObject>& item) { return static_cast<bool>(item); });
}

Vec3 BonusFeedbacksView::ClearStart(Vec3 start) {
    // Badges that have landed must go first, since the check below dereferences each handle that
    // is left.
    std::erase_if(m_Flying, [](const Handle<SceneObject>& item) { return !item; });
    const auto isInTheWay = [&](const Handle<SceneObject>& item) {
        const Vec2 apart = glm::abs(Vec2(item->Position() - start));
        // Both distances must be under the reach for two badges to overlap. The comparison is
        // strict, so a badge exactly one reach away is clear.
        return apart.x < m_BonusReach.x && apart.y < m_BonusReach.y;
    };
    // Counters are at the top, so a later badge waits below the earlier ones and follows them up without catching
    // them. Each move clears one badge, so this ends after as many moves as there are badges.
    for (std::size_t move = 0; move < m_Flying.size() && std::ranges::any_of(m_Flying, isInTheWay); ++move) {
        start.y -= m_BonusReach.y;
    }
    return start;
}

// The handle and the callback are taken by value because the routine outlives the call that
// started it.
Routine BonusFeedbacksView::Fly(Handle<SceneObject> item, Vec3 start, Vec2 target, float delay,
                                std::function<void()> onLanded) {
    if (delay > 0) co_await RealSeconds(delay);
    item->SetActive(true);
    // Turns fractions of the screen into a position in the container. It is worked out after the
    // delay, so it uses the bounds at departure.
    const Vec3 end(target * m_BonusContainerTr->WorldBounds().max, 0);
    std::vector<Handle<FadeGroup>> fading;
    if (m_BonusFadeCurve) std::ranges::copy(item->GetAllBelow<FadeGroup>(), std::back_inserter(fading));
    co_await OverRealTime(m_BonusDuration, [&](float t) {
        item->SetPosition(Lerp(start, end, m_BonusMoveCurve.Evaluate01(t)));
        item->SetLocalScale(Lerp(1.f, m_BonusScaleFactor, m_BonusScaleCurve.Evaluate01(t)));
        for (const Handle<FadeGroup>& group : fading) group->SetOpacity(m_BonusFadeCurve->Evaluate01(t));
    });
    // Runs before the badge is destroyed, so IsBusy is still true during the callback.
    if (onLanded) onLanded();
    item->Destroy();
}

}  // namespace brindlemar
