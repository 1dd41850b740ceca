/*
 * A boss that interrupts its walk with a stomp once it has walked long enough. The stomp drops a
 * scattered group of boulders at a set fraction of the way to the hero, each starting above its
 * landing place. The frame class asks for the special, and the boulders come from the shared brood
 * helper.
 */
#include "battle/bosses/CombatUnit_BossGolem.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "run/level/MainCamera.h"

namespace brindlemar {

void CombatUnit_BossGolem::Describe(Fields& fields) {
    CombatUnit_Boss::Describe(fields);
    m_Boulders.Describe(fields);
    fields("sbireCount", m_SbireCount);
    fields("sbireHeight", m_SbireHeight);
    fields("sbireDistancePercent", m_SbireDistancePercent);
    fields("sbireMaxOffset", m_SbireMaxOffset);
    fields("stompFrequency", m_StompFrequency);
    fields("stompState", m_StompState);
    fields("stompEffect", m_StompEffect);
    fields("shakeCamDuration", m_ShakeCamDuration);
    fields("shakeCamIntensity", m_ShakeCamIntensity);
}

bool CombatUnit_BossGolem::CheckSpecialStateChange() {
    // With a frequency of 3, it still walks at exactly 3 seconds and stomps just after. Returning
    // true tells the caller that a special has taken over.
    if (GetWalkingTime() <= m_StompFrequency) return false;
    PlaySpecial(m_StompState, [this] { Stomp(); });
    return true;
}

void CombatUnit_BossGolem::Stomp() {
    // Played even when there is no hero left; the boulders and the camera shake are not.
    m_StompEffect.PlayEffect();
    const CombatUnit* hero = HeroOrWin();
    if (!hero) return;

    const Vec3 position = Object().Position();
    // With the golem at x = 2, the hero at x = 10 and a fraction of 0.25, the centre is x = 4.
    // Only x moves towards the hero; y and z stay based on the golem.
    const float x = Lerp(position.x, hero->Object().Position().x, m_SbireDistancePercent);
    for (int i = 0; i < m_SbireCount; ++i) {
        const float aside = Random::Range(-m_SbireMaxOffset.x, m_SbireMaxOffset.x);
        // One draw serves both y and z. Two separate draws would break the link between height on
        // the lane and depth.
        const float back = Random::Range(-m_SbireMaxOffset.y, m_SbireMaxOffset.y);
        // Higher up the lane is also further away.
        const Vec3 place{x + aside, position.y + back, position.z + back};
        // The second position is the drop point raised by the configured height, the third is
        // where the boulder ends up.
        m_Boulders.Summon(*this, place + kUp * m_SbireHeight, place);
    }
    MainCamera::Instance()->Shake(m_ShakeCamDuration, m_ShakeCamIntensity);
}

}  // namespace brindlemar
