#pragma once

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "meta/wheel/PrizeHandler.h"

namespace brindlemar {

class Slice;
enum class WheelSpin;

/// The turning part of the wheel, with its pins and the pointer that clicks over them. It turns clockwise, in game
/// time, and at angle 0 the pointer is on the first edge of slice 0.
class WheelDisc : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    /// Plants the pins and rests on a slice at random.
    void Init(int sliceCount);
    void InitSlices(const PrizeHandler::Prizes& prizes);
    void UpdatePrizesWithAnim(WheelSpin spin) const;

    /// Several turns that end somewhere within the slice.
    Routine SpinOnto(int slice);
    /// Centres the slice under the pointer and makes it shine.
    void Present(int slice);

private:
    float Step() const { return 360.f / static_cast<float>(_nbSlices); }
    float EdgeAngle(int slice) const;
    float CenteredAngle(int slice) const;
    Routine EaseTo(float angle);

    Template<Slice> _slicePrefab;
    /// For 6, 8, 10 and 12 slices.
    std::vector<Sprite> _sliceSprites;
    Template<SceneObject> _pinPrefab;
    Curve _wheelRotationCurve;
    Handle<SceneObject> _slicesRoot;
    Handle<SceneObject> _pinsRoot;
    Handle<SceneObject> _tick;

    int _nbSlices = 0;
    std::vector<Handle<Slice>> _slices;
    bool _tickHappened = false;
};

}  // namespace brindlemar
