/*
 * Moves the cursor along an eased path between the container's two edges and turns round at each
 * end. OnWake sets the ends and the start time, and OnFrame works out progress from the time
 * elapsed since the last turn.
 */
#include "ui/tutorial/TutoSwipe.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Box.h"

namespace brindlemar {

void TutoSwipe::Describe(Fields& fields) {
    fields("container", m_Container);
    fields("cursor", m_Cursor);
    fields("animDuration", m_AnimDuration);
    fields.Check("animDuration", m_AnimDuration > 0, "must be above 0");
    fields("animCurve", m_AnimCurve);
    fields("goRight", m_GoRight);
}

void TutoSwipe::OnWake() {
    m_Time = Time::Now();
    // Half the width to either side of the middle: a container 300 wide gives 150 and -150. It is
    // measured just here, so a later resize does not move the ends.
    m_RightPosition = {m_Container->Size().x / 2, 0};
    m_LeftPosition = -m_RightPosition;
}

void TutoSwipe::OnFrame() {
    const float t = (Time::Now() - m_Time) / m_AnimDuration;
    const float way = m_AnimCurve.Evaluate01(t);
    m_Cursor->SetAnchoredPosition(Lerp(m_LeftPosition, m_RightPosition, m_GoRight ? way : 1 - way));
    if (t <= 1) return;
    m_Time = Time::Now();
    m_GoRight = !m_GoRight;
}

}  // namespace brindlemar
