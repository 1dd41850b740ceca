#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// One slice of the wheel. It spans anticlockwise from its object's right.
class Slice : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSliceSprite(Sprite sprite, bool isDark);
    void SetSpan(float degrees);
    void SetPrize(Sprite icon, int amount);
    void Shine();
    /// Counts from the amount on show to this one.
    void UpdatePrizeWithAnim(int amount);

private:
    Routine Glow();
    Routine CountUp(int from, int to);

    /// Holds the pictures and the text, which are authored pointing up.
    Handle<SceneObject> m_Face;
    Handle<Image> m_Image;
    Handle<Label> m_Text;
    Handle<Image> m_Picto;
    Color m_DarkColor;
    Handle<Image> m_Shine;
    int m_Price = 0;
};

}  // namespace brindlemar
