#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Box;
class Button;
class Image;

/// A spotlight of the tutorial: its box is cut out of the scrim, and it may act as a button. The box is anchored to
/// the bottom left of the screen.
class TutoMask : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateFrame() override;

    Box& GetBox() const;
    void Place(Vec2 position, Vec2 size);
    /// Follows the middle of that box from now on.
    void SetTarget(const Box& target);
    void EnableButton(bool enable);
    bool IsButton() const;

private:
    void OnButtonTap();

    std::vector<Handle<Image>> m_Images;
    Handle<Button> m_Button;
    Handle<SceneObject> m_TapHint;
    Handle<const Box> m_Target;
};

}  // namespace brindlemar
