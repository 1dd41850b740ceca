#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// One row of the benedictions' popup.
class BenedictionUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite icon, std::string_view desc, std::string_view duration);
    /// An active row shows its state where an inactive one has a button.
    void SetActive(bool active, Color color);
    /// Counted from 0.
    void SetLevel(int level, bool isMax);
    void EnableDurationText(bool enabled);
    void SetValueText(std::string_view text);
    void SetFill(float fill);
    void SetCount(std::string_view text);
    void SetRemTime(std::string_view text);

private:
    Handle<Image> m_Container;
    Handle<Image> m_Icon;
    Handle<Label> m_DescText;
    Handle<Label> m_ValueText;
    Handle<Label> m_DurationText;
    Handle<Label> m_LevelText;
    Handle<SceneObject> m_BarContainer;
    Handle<Image> m_FillBar;
    Handle<Label> m_CountText;
    Handle<SceneObject> m_RemTimeContainer;
    Handle<Label> m_RemTimeText;
    Handle<SceneObject> m_Button;
};

}  // namespace brindlemar
