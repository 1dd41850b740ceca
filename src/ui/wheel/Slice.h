#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class IWheelOfFortunePrize;
class Image;
class Label;
enum class WheelSpin;

/// One slice of the wheel. It spans anticlockwise from its object's right.
class Slice : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSliceSprite(Sprite sprite, bool isDark);
    void SetSpan(float degrees);
    void SetPrize(const IWheelOfFortunePrize& prize);
    void Shine();
    /// Counts from the amount on show to what that spin pays.
    void UpdatePrizeWithAnim(const IWheelOfFortunePrize& prize, WheelSpin spin);

private:
    Routine Glow();
    Routine CountUp(int from, int to);

    /// Holds the pictures and the text, which are authored pointing up.
    Handle<SceneObject> _face;
    Handle<Image> _image;
    Handle<Label> _text;
    Handle<Image> _picto;
    Color _darkColor;
    Handle<Image> _shine;
    int _price = 0;
};

}  // namespace brindlemar
