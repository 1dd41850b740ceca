/*
 * Builds a wheel of prize slices and turns it until a given slice is at the top, where a tick
 * flicks over the pins. Init must run once before InitSlices, since it sets the slice count that
 * the rest relies on. SpinOnto and Present turn the same root, so the first must end before the
 * second starts. OnFrame reads that root's angle, whichever routine moves it.
 */
#include "meta/wheel/WheelDisc.h"

#include "engine/Random.h"
#include "engine/content/Fields.h"
#include "engine/routine/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "meta/wheel/Slice.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "meta/wheel/WheelOfFortunePrize.h"

namespace brindlemar {
namespace {

constexpr float kWheelDuration = 3;
constexpr int kExtraDegrees = 1800;
constexpr int kEdgeMargin = 3;
constexpr float kCenteringDuration = 0.4f;
constexpr float kTickAngleAttack = 5;
constexpr float kTickMaxRotationAngle = 25;
constexpr float kTickReturnSpeed = 260;

/// Within [0, period), for a negative angle too.
float Wrapped(float degrees, float period) {
    return degrees - period * std::floor(degrees / period);
}

float EaseOutBack(float t) {
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

int SliceSpriteIndex(int sliceCount) {
    return (sliceCount - WheelOfFortuneManager::kMinSlices) / 2;
}

}  // namespace

void WheelDisc::Describe(Fields& fields) {
    fields("slicePrefab", m_SlicePrefab);
    fields("sliceSprites", m_SliceSprites);
    fields.Check("sliceSprites", HasIndex(m_SliceSprites, SliceSpriteIndex(WheelOfFortuneManager::kMaxSlices)),
                 "needs one for each number of slices");
    fields("pinPrefab", m_PinPrefab);
    fields("wheelRotationCurve", m_WheelRotationCurve);
    fields("slicesRoot", m_SlicesRoot);
    fields("pinsRoot", m_PinsRoot);
    fields("tick", m_Tick);
}

void WheelDisc::Init(int sliceCount) {
    m_NbSlices = sliceCount;
    m_SlicesRoot->SetAngle(CenteredAngle(Random::Range(0, sliceCount)));
    for (int i = 0; i < sliceCount; ++i) m_PinPrefab.Spawn(m_PinsRoot)->SetAngle(EdgeAngle(i));
}

void WheelDisc::InitSlices(const PrizeHandler::Prizes& prizes) {
    for (Slice* slice : m_Slices) slice->Object().Destroy();
    m_Slices.clear();
    m_Prizes = prizes;
    for (int i = 0; i < m_NbSlices; ++i) {
        Slice& slice = *m_Slices.emplace_back(m_SlicePrefab.Spawn(m_SlicesRoot));
        slice.SetPrize(prizes[i]->GetSprite(), prizes[i]->GetAmount(WheelSpin::Next));
        slice.SetSliceSprite(m_SliceSprites[SliceSpriteIndex(m_NbSlices)], i % 2 == 0);
        slice.SetSpan(Step());
        slice.Object().SetAngle(EdgeAngle(i));
    }
}

void WheelDisc::UpdatePrizesWithAnim(WheelSpin spin) const {
    for (int i = 0; i < m_NbSlices; ++i) m_Slices[i]->UpdatePrizeWithAnim(m_Prizes[i]->GetAmount(spin));
}

Routine WheelDisc::SpinOnto(int slice) {
    // Whole degrees: 8 slices give 45. Slice 2 then gets a target between -132 and -93, three
    // degrees clear of both its edges, and the 1800 taken off it adds five clockwise turns.
    const int step = 360 / m_NbSlices;
    const int target = Random::Range(-step * (slice + 1) + kEdgeMargin, -step * slice - kEdgeMargin);
    const float start = Wrapped(m_SlicesRoot->Angle(), 360);
    const float end = static_cast<float>(target - kExtraDegrees);
    co_await OverGameTime(kWheelDuration, [this, start, end](float t) {
        m_SlicesRoot->SetAngle(Lerp(start, end, m_WheelRotationCurve.Evaluate01(t)));
    });
    m_SlicesRoot->SetAngle(end);
}

void WheelDisc::Present(int slice) {
    Run(EaseTo(CenteredAngle(slice)));
    m_Slices[slice]->Shine();
}

Routine WheelDisc::EaseTo(float angle) {
    // Restates the present angle as the equal one within half a turn of the goal, so the wheel
    // takes the short way. At -1900, with a goal of -112, the start is -100 rather than five turns
    // off.
    const float start = angle + Wrapped(m_SlicesRoot->Angle() - angle + 180, 360) - 180;
    co_await OverGameTime(kCenteringDuration, [this, start, angle](float t) {
        m_SlicesRoot->SetAngle(Lerp(start, angle, EaseOutBack(t)));
    });
    m_SlicesRoot->SetAngle(angle);
}

void WheelDisc::OnFrame() {
    m_PinsRoot->SetAngle(m_SlicesRoot->Angle());
    // The angle falls as the wheel spins, so this shrinks to 0 as a pin arrives and then jumps
    // back to a whole step. At 2 degrees the push is 25 * 3 / 5 = 15.
    const float toNextPin = Wrapped(m_SlicesRoot->Angle(), Step());
    const float push = kTickMaxRotationAngle * Clamp01((kTickAngleAttack - toNextPin) / kTickAngleAttack);
    const bool isFalling = push < m_Tick->Angle();
    // Only the first frame of a drop makes the sound; m_TickHappened keeps the rest of it silent.
    if (isFalling && !m_TickHappened) PlaySFX("WheelStep");
    m_TickHappened = isFalling;
    m_Tick->SetAngle(std::max(push, m_Tick->Angle() - kTickReturnSpeed * Time::Delta()));
}

// The 90 puts the start of slice 0 at the top, so CenteredAngle turns the wheel back by half a
// step to centre it.
float WheelDisc::EdgeAngle(int slice) const {
    return Step() * static_cast<float>(slice) + 90;
}

float WheelDisc::CenteredAngle(int slice) const {
    const int step = 360 / m_NbSlices;
    return static_cast<float>(-(step / 2) - step * slice);
}

}  // namespace brindlemar
