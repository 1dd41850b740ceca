/*
 * Draws one wheel slice and runs its two animations, a glow and a count to a new amount. SetPrize
 * shows an amount at once, and UpdatePrizeWithAnim counts on from the amount last set.
 */
#include "meta/wheel/Slice.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {
namespace {

constexpr float kGlowIntensity = 0.23f;
constexpr float kGlowRise = 0.2f;
constexpr float kGlowHold = 0.2f;
constexpr float kGlowFall = 0.8f;
constexpr float kCountDuration = 1;
constexpr float kCountSwell = 0.25f;

}  // namespace

void Slice::Describe(Fields& fields) {
    fields("face", m_Face);
    fields("image", m_Image);
    fields("text", m_Text);
    fields("picto", m_Picto);
    fields("darkColor", m_DarkColor);
    fields("shine", m_Shine);
}

void Slice::SetSliceSprite(Sprite sprite, bool isDark) {
    // The shine gets the same sprite and tint as the slice, so the glow matches its shape.
    for (Image* image : {m_Image.Get(), m_Shine.Get()}) {
        image->SetSprite(sprite);
        image->SetColor(isDark ? m_DarkColor : Color());
    }
}

void Slice::SetSpan(float degrees) {
    // Turns the face by half the span, less a quarter turn: 60 degrees give -60.
    m_Face->SetAngle(degrees / 2 - 90);
}

void Slice::SetPrize(Sprite icon, int amount) {
    m_Price = amount;
    m_Text->SetText(std::to_string(amount));
    m_Picto->SetSprite(icon);
}

void Slice::Shine() {
    Run(Glow());
}

void Slice::UpdatePrizeWithAnim(int amount) {
    // The new amount is stored at once, so a later call starts from it even if the label is still
    // counting.
    Run(CountUp(std::exchange(m_Price, amount), amount));
}

// Takes 1.2 seconds in all, and the shine object is active only for that time.
Routine Slice::Glow() {
    m_Shine->Object().SetActive(true);
    co_await OverGameTime(kGlowRise, [this](float t) { m_Shine->SetGlow(kGlowIntensity * t); });
    co_await GameSeconds(kGlowHold);
    co_await OverGameTime(kGlowFall, [this](float t) { m_Shine->SetGlow(kGlowIntensity * (1 - t)); });
    m_Shine->Object().SetActive(false);
}

Routine Slice::CountUp(int from, int to) {
    co_await OverGameTime(kCountDuration, [this, from, to](float t) {
        // Fast at first, then slowing: halfway through, the count has covered 0.75 of the way.
        const float eased = 1 - (1 - t) * (1 - t);
        m_Text->SetText(std::to_string(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), eased))));
        // The label swells to 1.25 when the eased value is 0.5 and is back at 1 at the end.
        m_Text->Object().SetLocalScale(1 + kCountSwell * 2 * std::min(eased, 1 - eased));
    });
}

}  // namespace brindlemar
