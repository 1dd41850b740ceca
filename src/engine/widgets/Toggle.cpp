/*
 * Flips a switch on a tap and keeps its looks and knob in step with the state. A change of state
 * snaps everything into place, and a tap then adds the slide on top.
 */
#include "engine/widgets/Toggle.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"

namespace brindlemar {
namespace {

constexpr float kSlideSeconds = 0.12f;

}  // namespace

void Toggle::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields("isOn", m_IsOn);
    fields("onChange", m_Handler);
    fields.Optional("onLook", m_OnLook);
    fields.Optional("offLook", m_OffLook);
    fields.Optional("knob", m_Knob);
    fields("knobReach", m_KnobReach);
}

void Toggle::OnActivate() {
    ShowState();
}

void Toggle::OnTap() {
    // Read before SetOn, which moves the knob to its new end at once.
    const Vec2 knobWas = m_Knob ? m_Knob->AnchoredPosition() : Vec2();
    const bool on = !m_IsOn;
    SetOn(on);
    if (m_Knob) Run(SlideKnob(knobWas));
    m_Handler(on);
    onChanged.Raise(on);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(m_IsOn, on) != on) ShowState();
}

void Toggle::ShowState() {
    // A slide still running would go on moving the knob, so a new one may start only after this
    // call.
    StopRoutines();
    if (m_OnLook) m_OnLook->SetActive(m_IsOn);
    if (m_OffLook) m_OffLook->SetActive(!m_IsOn);
    if (m_Knob) m_Knob->SetAnchoredPosition(KnobPlace());
}

Vec2 Toggle::KnobPlace() const {
    return {m_IsOn ? m_KnobReach : -m_KnobReach, m_Knob->AnchoredPosition().y};
}

Routine Toggle::SlideKnob(Vec2 from) {
    // Eases out: halfway through the time the knob has covered 0.75 of the way.
    return OverRealTime(kSlideSeconds,
                        [this, from](float t) { m_Knob->SetAnchoredPosition(Lerp(from, KnobPlace(), t * (2 - t))); });
}

}  // namespace brindlemar
