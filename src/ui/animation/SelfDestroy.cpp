/*
 * Notes the game time on waking and destroys the whole object, not just this component, once more
 * than m_Delay has passed.
 */
#include "ui/animation/SelfDestroy.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"

namespace brindlemar {

void SelfDestroy::Describe(Fields& fields) {
    fields("delay", m_Delay);
}

void SelfDestroy::OnWake() {
    m_Time = Time::Now();
}

void SelfDestroy::OnFrame() {
    if (Time::Now() - m_Time > m_Delay) Object().Destroy();
}

}  // namespace brindlemar
