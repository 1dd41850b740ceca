/*
 * Shows one currency amount and its icon, and reports where each of them is on the screen. Set is
 * the way in for a new amount, and it also starts the jump.
 */
#include "ui/currency/CurrencyCounter.h"

#include "engine/Viewport.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/animation/PulseAnimUI.h"

namespace brindlemar {

void CurrencyCounter::Describe(Fields& fields) {
    fields("image", m_Image);
    fields("text", m_Text);
    fields("jump", m_Jump);
}

void CurrencyCounter::Enable(bool enabled) {
    Object().SetActive(enabled);
}

void CurrencyCounter::SetIcon(Sprite icon) {
    m_Image->SetSprite(icon);
}

void CurrencyCounter::Set(std::string_view text) {
    // An unchanged amount returns here, so setting the same text again causes no jump.
    if (text == m_Text->Text()) return;
    m_Text->SetText(text);
    // Counting up, it keeps the beat of its jump rather than starting it again at each step.
    if (!m_Jump->IsPlaying()) m_Jump->Play();
}

Vec2 CurrencyCounter::ScreenPos() const {
    // Dividing by the viewport size makes the result independent of resolution: a centre at (540,
    // 1500) in a viewport of 1080 by 2000 gives (0.5, 0.75).
    return Vec2(m_Text->Object().GetAbove<Box>()->WorldCenter()) / Viewport::Size();
}

Vec2 CurrencyCounter::IconScreenPos() const {
    return Vec2(m_Image->Object().GetAbove<Box>()->WorldCenter()) / Viewport::Size();
}

}  // namespace brindlemar
