/*
 * Draws a wheel slice with its prize, and animates its glow and its amount in game time. _price
 * holds the amount that the next count starts from, so SetPrize belongs before
 * UpdatePrizeWithAnim.
 */
#include "ui/wheel/Slice.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/routine/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/wallet/CurrencyStr.h"
#include "meta/wheel/IWheelOfFortunePrize.h"

namespace brindlemar {
namespace {

constexpr float kMaxGlowIntensity = 0.23f;
constexpr float kGlowRise = 0.2f;
constexpr float kGlowHold = 0.2f;
constexpr float kGlowFall = 0.8f;
constexpr float kCountDuration = 1;
constexpr float kCountSwell = 0.25f;

}  // namespace

void Slice::Describe(Fields& fields) {
    fields("face", _face);
    fields("image", _image);
    fields("text", _text);
    fields("picto", _picto);
    fields("darkColor", _darkColor);
    fields("shine", _shine);
}

void Slice::SetSliceSprite(Sprite sprite, bool isDark) {
    for (Image* image : {_image.Get(), _shine.Get()}) {
        image->SetSprite(sprite);
        image->SetColor(isDark ? _darkColor : Color());
    }
}

void Slice::SetSpan(float degrees) {
    // Turns the upright face to the middle of the slice: a span of 60 has its middle at 30, and up
    // is at 90, so the face turns by -60.
    _face->SetAngle(degrees / 2 - 90);
}

void Slice::SetPrize(const IWheelOfFortunePrize& prize) {
    _price = prize.GetAmount(WheelSpin::Next);
    _text->SetText(CurrencyStr::Format(_price));
    _picto->SetSprite(prize.GetSprite());
}

void Slice::Shine() {
    Run(Glow());
}

void Slice::UpdatePrizeWithAnim(const IWheelOfFortunePrize& prize, WheelSpin spin) {
    const int amount = prize.GetAmount(spin);
    // The exchange stores the new amount at once and hands the old one to the count.
    Run(CountUp(std::exchange(_price, amount), amount));
}

Routine Slice::Glow() {
    _shine->Object().SetActive(true);
    co_await OverGameTime(kGlowRise, [this](float t) { _shine->SetGlow(kMaxGlowIntensity * t); });
    co_await GameSeconds(kGlowHold);
    co_await OverGameTime(kGlowFall, [this](float t) { _shine->SetGlow(kMaxGlowIntensity * (1 - t)); });
    _shine->Object().SetActive(false);
}

// Fast at first, then slowing: from 100 to 200, half the time gives an eased 0.75 and shows 175 at
// scale 1.125. The swell peaks at 1.25 when eased is 0.5 and is back to 1 at the end.
Routine Slice::CountUp(int from, int to) {
    co_await OverGameTime(kCountDuration, [this, from, to](float t) {
        const float eased = 1 - (1 - t) * (1 - t);
        _text->SetText(CurrencyStr::Format(RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), eased))));
        _text->Object().SetLocalScale(1 + kCountSwell * 2 * std::min(eased, 1 - eased));
    });
}

}  // namespace brindlemar
