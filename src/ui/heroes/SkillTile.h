#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;

/// What the skill popup's categories and skills have in common: a coloured tile with an icon, which can be locked,
/// selected and highlighted.
class SkillTile : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SetSelected(bool selected);
    void EnableLockContainer(bool enabled);

protected:
    void Place(int index, Color color);
    void ShowIcon(const Sprite& icon);
    void SetHighlighted(bool highlighted);
    int Index() const { return m_Index; }

private:
    virtual void OnButtonTap() = 0;

    Handle<SceneObject> m_LockContainer;
    Handle<Image> m_Icon;
    Handle<Image> m_ColorImage;
    std::vector<Handle<SceneObject>> m_SelectedObjects;
    std::vector<Handle<SceneObject>> m_HighlightObjects;
    int m_Index = 0;
};

}  // namespace brindlemar
