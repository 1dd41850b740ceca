#include "engine/widgets/Pressable.h"

#include "engine/Time.h"
#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Theme.h"

namespace brindlemar {
namespace {

/// Per second, of real time.
constexpr float kSinkRate = 45;
constexpr float kSpringDamping = 9;
constexpr float kSpringRadians = 28;
constexpr float kUnseenDepth = 0.002f;

}  // namespace

void Pressable::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("springs", m_Springs);
    fields("turnsGrey", m_TurnsGrey);
}

void Pressable::Wrap(Painter& painter) {
    const Theme& theme = Skin::Current().theme;
    // A control that an animation is still bringing in is seen to move; one that holds off taps where it stands is not.
    if (m_TurnsGrey && (!IsInteractable() || IsWaitingOutHoldOff())) painter.TurnGrey(theme.disabledTint);

    const float depth = m_Springs ? Depth() : 0;
    if (std::abs(depth) < kUnseenDepth) return;
    const float scale = 1 + (theme.pressedScale - 1) * depth;
    painter.Displace(Affine::From({Area().Center() * (1 - scale), 0}, {}, Vec3(scale)));
}

void Pressable::OnPressedChanged(bool pressed) {
    // Even the quickest tap springs back from the bottom.
    m_DepthAtChange = pressed ? Depth() : 1;
    m_ChangeTime = Time::RealNow();
    m_IsPressed = pressed;
}

float Pressable::Depth() const {
    const float elapsed = Time::RealNow() - m_ChangeTime;
    if (m_IsPressed) return 1 - (1 - m_DepthAtChange) * std::exp(-kSinkRate * elapsed);
    return m_DepthAtChange * std::exp(-kSpringDamping * elapsed) * std::cos(kSpringRadians * elapsed);
}

}  // namespace brindlemar
