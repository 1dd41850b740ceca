/*
 * Carries a minion from its master to its place along an arc of random duration and height, then
 * calls the virtual OnLanded, whose base version starts the fight.
 */
#include "battle/bosses/minions/LeapingSbire.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"

namespace brindlemar {

void LeapingSbire::Describe(Fields& fields) {
    CombatUnit_BossSbire::Describe(fields);
    fields("startAnimDurationRange", m_StartAnimDurationRange);
    fields("startAnimHeightRange", m_StartAnimHeightRange);
    fields("startAnimHeightCurve", m_StartAnimHeightCurve);
}

Routine LeapingSbire::MoveToStartPos(Vec3 from, Vec3 to) {
    const float duration = Random::Range(m_StartAnimDurationRange);
    const float height = Random::Range(m_StartAnimHeightRange);
    co_await OverGameTime(duration, [&](float t) {
        Object().SetPosition(Lerp(from, to, t) + kUp * (height * m_StartAnimHeightCurve.Evaluate(t)));
    });
    // Sets the exact place, because the authored height curve need not end at zero.
    Object().SetPosition(to);
    OnLanded();
}

}  // namespace brindlemar
