/*
 * Moves a hand image over the screen, either pressing at one point or travelling between two. A
 * Play overload stores the points and the mode, and OnLateFrame then runs Tap or Move, which share
 * the progress and the direction flag. Points are located again on each step, so the hand keeps up
 * with objects that move.
 */
#include "ui/tutorial/TutoHandUI.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

Vec3 TutoHandUI::Point::Locate() {
    if (!m_Object) return m_Position;
    const Box* box = m_Object->Get<Box>();
    // The position is stored as well as returned, so that once the object is gone the hand stays
    // where it was last seen.
    return m_Position = box ? box->WorldCenter() : m_Object->Position();
}

void TutoHandUI::Describe(Fields& fields) {
    fields("moveDuration", m_MoveDuration);
    fields("tapDuration", m_TapDuration);
    fields("curve", m_Curve);
    fields("box", m_Box);
    fields("handImage", m_HandImage);
    fields("normalSprite", m_NormalSprite);
    fields("holdSprite", m_HoldSprite);
}

void TutoHandUI::OnLateFrame() {
    if (!m_IsPlaying) return;
    if (m_Interaction == InteractionType::TAP) {
        Tap();
    } else {
        Move();
    }
}

void TutoHandUI::Play(Point at, Space space) {
    m_From = at;
    Play(InteractionType::TAP, space, Repeat::Restart);
}

void TutoHandUI::Play(Point from, Point to, Space space, Repeat repeat) {
    m_From = from;
    m_To = to;
    Play(InteractionType::MOVE, space, repeat);
}

void TutoHandUI::Play(InteractionType interaction, Space space, Repeat repeat) {
    m_Interaction = interaction;
    m_Space = space;
    m_Repeat = repeat;
    m_IsPlaying = m_IsForward = true;
    // Puts the hand in place at once instead of leaving it at its old spot until the next late
    // frame.
    m_Box->MoveToScreenPoint(OnScreen(m_From));
}

void TutoHandUI::Tap() {
    m_Box->MoveToScreenPoint(OnScreen(m_From));
    m_Percent = Advance(m_Percent, m_TapDuration, TimeBase::Real);
    if (m_Percent < 1) return;
    m_Percent = 0;
    // One tap duration passes between swaps, so a full press and release takes two: at 1 second
    // each, the hold sprite stays for one second and the normal one for the next.
    m_HandImage->SetSprite(m_IsForward ? m_HoldSprite : m_NormalSprite);
    m_IsForward = !m_IsForward;
}

void TutoHandUI::Move() {
    m_Percent = Advance(m_Percent, m_MoveDuration, TimeBase::Real);
    const float way = m_Curve.Evaluate01(m_Percent);
    // Going back mirrors the eased value, not the time: where the curve gives 0.2, the hand stands
    // at 0.8 of the way.
    m_Box->MoveToScreenPoint(Lerp(OnScreen(m_From), OnScreen(m_To), m_IsForward ? way : 1 - way));
    if (m_Percent < 1) return;
    m_Percent = 0;
    if (m_Repeat == Repeat::PingPong) m_IsForward = !m_IsForward;
}

Vec2 TutoHandUI::OnScreen(Point& point) const {
    return m_Space == Space::World ? Camera::Main()->WorldToScreen(point.Locate()) : Vec2(point.Locate());
}

}  // namespace brindlemar
