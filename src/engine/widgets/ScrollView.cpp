/*
 * Scrolls one content box along one axis. m_Offset is 0 at the start and Range at the far end, and
 * leaves that span while overpulled. Dragging, the wheel and SetPosition change the offset or the
 * speed; OnLateFrame then applies a wanted position, or coasts when nothing grips the content, and
 * PlaceContent turns the offset into the content's position.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/render/Painter.h"
#include "engine/widgets/ScreenSpace.h"

namespace brindlemar {
namespace {

/// Rates at which things die away, per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kReturnRate = 14;
constexpr float kSpeedMemory = 25;

/// In design pixels, and design pixels a second.
constexpr float kLongestOverpull = 320;
constexpr float kWheelNotch = 160;
constexpr float kRestSpeed = 8;
constexpr float kAimableSpeed = 300;

/// How far the content follows a pointer that has gone `excess` past an end.
float Overpull(float excess) {
    // An excess of 640 moves the content by 160, and however far the pointer goes, the result
    // stays below 320.
    return excess * kLongestOverpull / (std::abs(excess) + 2 * kLongestOverpull);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("content", m_Content);
    fields("horizontal", m_IsHorizontal);
}

void ScrollView::OnDeactivate() {
    m_Speed = 0;
    EndDrag();
}

void ScrollView::OnLateFrame() {
    if (m_WantedPosition) {
        // The fraction is applied again because the range may have changed since SetPosition: 0.5
        // is 200 in a range of 400, but 300 in one of 600.
        m_Offset = *std::exchange(m_WantedPosition, std::nullopt) * Range();
    } else if (!m_Grip) {
        Coast(Time::RealDelta());
    }
    PlaceContent();
}

void ScrollView::Wrap(Painter& painter) {
    painter.Clip(Area());
}

float ScrollView::Position() const {
    return m_WantedPosition.value_or(Range() > 0 ? Clamp01(m_Offset / Range()) : 0);
}

void ScrollView::SetPosition(float position) {
    m_WantedPosition = std::isnan(position) ? 0 : Clamp01(position);
    m_Offset = *m_WantedPosition * Range();
    m_Speed = 0;
    PlaceContent();
}

bool ScrollView::Catch() {
    // The coast ends whatever its speed; true means that it was too fast for the press to be aimed
    // at a control.
    return std::abs(std::exchange(m_Speed, 0)) > kAimableSpeed;
}

void ScrollView::BeginDrag(Vec2 point) {
    m_Grip = m_Offset - Along(ToLocalSpace(Object(), point));
}

void ScrollView::Drag(Vec2 point) {
    if (!m_Grip) return;
    const float wanted = *m_Grip + Along(ToLocalSpace(Object(), point));
    const float inside = std::clamp(wanted, 0.f, Range());
    const float before = std::exchange(m_Offset, inside + Overpull(wanted - inside));
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        // Smooths out jitter: at 60 frames a second about two thirds of the old speed remains. A
        // frame of no length is skipped, since it would divide by zero.
        m_Speed = Lerp((m_Offset - before) / seconds, m_Speed, std::exp(-kSpeedMemory * seconds));
    }
}

// The push is the one that friction uses up over the length of a notch, and never carries past an end.
void ScrollView::TurnWheel(float notches) {
    // From rest at 0 with enough room, a turn of -1 aims at 160 and gives a speed of 480, which
    // friction spends over about 160.
    const float restingOffset = m_Offset + m_Speed / kFriction - notches * kWheelNotch;
    m_Speed = (std::clamp(restingOffset, 0.f, Range()) - m_Offset) * kFriction;
}

float ScrollView::Range() const {
    const float length = m_Content->Size()[Axis()];
    return std::max(length - Area().Size()[Axis()], 0.f);
}

void ScrollView::Coast(float seconds) {
    m_Offset += m_Speed * seconds;
    const float inside = std::clamp(m_Offset, 0.f, Range());
    m_Speed *= std::exp(-(m_Offset == inside ? kFriction : kFrictionPastEnd) * seconds);
    if (std::abs(m_Speed) < kRestSpeed) m_Speed = 0;

    const float excess = (m_Offset - inside) * std::exp(-kReturnRate * seconds);
    // The decay alone would only approach the end, so the last tenth is snapped.
    m_Offset = std::abs(excess) < 0.1f ? inside : inside + excess;
}

void ScrollView::PlaceContent() {
    const Bounds view = Area(), content = m_Content->Area();
    Vec3 position = m_Content->Object().LocalPosition();
    position[Axis()] = m_IsHorizontal ? view.min.x - content.min.x - m_Offset : view.max.y - content.max.y + m_Offset;
    if (position != m_Content->Object().LocalPosition()) m_Content->Object().SetLocalPosition(position);
}

}  // namespace brindlemar
