/*
 * Turns the slices, lands them on a chosen one and moves the pointer over the pins. Init sets the
 * slice count and must run before the other methods, which divide by it or loop over it. SpinOnto
 * brings the chosen slice under the pointer, and Present then centres it. OnFrame derives pins,
 * pointer and click from the angle of _slicesRoot alone, whichever routine moves it.
 */
#include "ui/wheel/WheelDisc.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"
#include "ui/wheel/Slice.h"

namespace brindlemar {
namespace {

constexpr float WHEEL_DURATION = 3;
constexpr int kExtraDegrees = 1800;
constexpr int kEdgeMargin = 3;
constexpr float kCenteringDuration = 0.4f;
constexpr float TICK_ANGLE_ATTACK = 5;
constexpr float TICK_MAX_ROTATION_ANGLE = 25;
constexpr float TICK_RETURN_SPEED = 260;

/// Within [0, period), for a negative angle too.
float Wrapped(float degrees, float period) {
    return degrees - period * std::floor(degrees / period);
}

// Starts at 0, passes 1 on the way (about 1.09 at t = 0.5) and settles on 1.
float EaseOutBack(float t) {
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

int SliceSpriteIndex(int sliceCount) {
    // With 6 as the smallest count, 10 slices use sprite 2. Counts must go up in twos.
    return (sliceCount - WheelOfFortuneManager::MIN_NB_SLICES) / 2;
}

}  // namespace

void WheelDisc::Describe(Fields& fields) {
    fields("slicePrefab", _slicePrefab);
    fields("sliceSprites", _sliceSprites);
    fields.Check("sliceSprites", HasIndex(_sliceSprites, SliceSpriteIndex(WheelOfFortuneManager::MAX_NB_SLICES)),
                 "needs one for each number of slices");
    fields("pinPrefab", _pinPrefab);
    fields("wheelRotationCurve", _wheelRotationCurve);
    fields("slicesRoot", _slicesRoot);
    fields("pinsRoot", _pinsRoot);
    fields("tick", _tick);
}

void WheelDisc::Init(int sliceCount) {
    _nbSlices = sliceCount;
    _slicesRoot->SetAngle(CenteredAngle(Random::Range(0, sliceCount)));
    for (int i = 0; i < sliceCount; ++i) _pinPrefab.Spawn(_pinsRoot)->SetAngle(EdgeAngle(i));
}

void WheelDisc::InitSlices(const PrizeHandler::Prizes& prizes) {
    for (Slice* slice : _slices) slice->Object().Destroy();
    _slices.clear();
    for (int i = 0; i < _nbSlices; ++i) {
        Slice& slice = *_slices.emplace_back(_slicePrefab.Spawn(_slicesRoot));
        slice.SetPrize(*prizes[i]);
        slice.SetSliceSprite(_sliceSprites[SliceSpriteIndex(_nbSlices)], i % 2 == 0);
        slice.SetSpan(Step());
        slice.Object().SetAngle(EdgeAngle(i));
    }
}

void WheelDisc::UpdatePrizesWithAnim(WheelSpin spin) const {
    const PrizeHandler& handler = WheelOfFortuneManager::Instance()->GetPrizeHandler();
    for (int i = 0; i < _nbSlices; ++i) _slices[i]->UpdatePrizeWithAnim(handler.GetCurrentPrizeAtIndex(i), spin);
}

// For slice 2 of 6 the target lies between -177 and -123, clear of both edges, and 1800 less adds
// five turns. As start is wrapped to 0 or more, the disc turns clockwise by more than 1800
// degrees.
Routine WheelDisc::SpinOnto(int slice) {
    const int step = 360 / _nbSlices;
    const int target = Random::Range(-step * (slice + 1) + kEdgeMargin, -step * slice - kEdgeMargin);
    const float start = Wrapped(_slicesRoot->Angle(), 360);
    const float end = static_cast<float>(target - kExtraDegrees);
    co_await OverGameTime(WHEEL_DURATION, [this, start, end](float t) {
        _slicesRoot->SetAngle(Lerp(start, end, _wheelRotationCurve.Evaluate01(t)));
    });
    _slicesRoot->SetAngle(end);
}

void WheelDisc::Present(int slice) {
    Run(EaseTo(CenteredAngle(slice)));
    _slices[slice]->Shine();
}

Routine WheelDisc::EaseTo(float angle) {
    // Picks the equal angle nearest the goal: from -1930 to -150 it starts at -130, so the disc
    // moves 20 degrees instead of unwinding its turns.
    const float start = angle + Wrapped(_slicesRoot->Angle() - angle + 180, 360) - 180;
    co_await OverGameTime(kCenteringDuration,
                          [this, start, angle](float t) { _slicesRoot->SetAngle(Lerp(start, angle, EaseOutBack(t))); });
    _slicesRoot->SetAngle(angle);
}

void WheelDisc::OnFrame() {
    _pinsRoot->SetAngle(_slicesRoot->Angle());
    // Falls to 0 as a pin arrives, then jumps back to a full step. With 2 degrees left the push is
    // 15; past the pin it is 0 and the pointer swings back.
    const float toNextPin = Wrapped(_slicesRoot->Angle(), Step());
    const float push = TICK_MAX_ROTATION_ANGLE * Clamp01((TICK_ANGLE_ATTACK - toNextPin) / TICK_ANGLE_ATTACK);
    const bool isFalling = push < _tick->Angle();
    // Clicks on the first falling frame only; a pointer at rest or pushed again rearms it.
    if (isFalling && !_tickHappened) PlaySFX("WheelStep");
    _tickHappened = isFalling;
    _tick->SetAngle(std::max(push, _tick->Angle() - TICK_RETURN_SPEED * Time::Delta()));
}

float WheelDisc::EdgeAngle(int slice) const {
    return Step() * static_cast<float>(slice) + 90;
}

float WheelDisc::CenteredAngle(int slice) const {
    const int step = 360 / _nbSlices;
    const int degrees = -(step / 2) - step * slice;
    return static_cast<float>(degrees);
}

}  // namespace brindlemar
