#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Button;
class Image;
class Label;
class PanelButtonUI_Selection;

/// One tab of the main menu's bar: selected, unselected or locked, with or without a badge.
class PanelButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// The text says what opens the tab, as in "Level 3".
    void SetLocked(std::string_view text);
    void Unlock();
    bool IsLocked() const { return m_IsLocked; }
    void Select(bool selected);
    void EnableNotif(bool enabled);

    /// The middle of the tab, in the screen's design pixels.
    Vec3 GetButtonPos() const;

private:
    void SetLook(Color background, bool showsLock);

    Handle<Button> m_Button;
    Handle<Image> m_ButtonImage;
    Handle<Image> m_Icon;
    Handle<SceneObject> m_LockedContainer;
    Handle<Label> m_LockedText;
    Color m_ButtonSelectedColor;
    Color m_ButtonUnselectedColor;
    Color m_ButtonLockedColor;
    Handle<SceneObject> m_NotifContainer;
    Handle<PanelButtonUI_Selection> m_Selection;
    bool m_IsSelected = false;
    bool m_IsLocked = false;
};

}  // namespace brindlemar
