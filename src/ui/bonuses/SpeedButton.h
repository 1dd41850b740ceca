#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// Shows the game speed during a run, over a dot for each speed there is; a tap moves on to the next.
class SpeedButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBackColor(Color color);
    void EnableRemTime(bool enabled);
    void SetRemTimeText(std::string_view text);
    void SetSpeedText(std::string_view text);
    void SetSpeedIcon(Sprite icon);
    void EnableDotContainer(bool enabled);
    void SetActiveDot(int index, Color color);

private:
    void OnButtonTap();

    Handle<Image> m_BackImage;
    Handle<SceneObject> m_RemTimeContainer;
    Handle<Label> m_RemTimeText;
    Handle<Image> m_SpeedIcon;
    Handle<Label> m_SpeedText;
    Handle<SceneObject> m_DotContainer;
    std::vector<Handle<Image>> m_Dots;
};

}  // namespace brindlemar
