#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Painted;
class Sprite;
class SpriteRenderer;

/// Shows one of the hero's weapons and its cooldown, beside the cell through which its bullets enter the grid.
class GridGPWeaponSlot : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2i GetEntryCoords() const { return m_EntryCoords; }

    /// Whether the slot holds a weapon. These two stand in for the component's own switch, which stays on.
    bool IsEnabled() const { return m_HasWeapon; }
    void SetEnabled(bool enabled);

    void OverrideColors(Color active, Color locked);
    void SetIcon(const Sprite& sprite, float angle);
    void SetFill(float amount);
    void EnableConnector(bool enable);
    void EnableSlowedContainer(bool enable);
    void EnableShutdownContainer(bool enable);

private:
    void RefreshColors();

    Handle<SceneObject> m_BaseABContainer;
    Handle<SceneObject> m_NewGridABContainer;
    Handle<SceneObject> m_Connector;
    Handle<SceneObject> m_FillContainer;
    Handle<Image> m_FillImage;
    Handle<SpriteRenderer> m_IconImage;
    Handle<Painted> m_DarkBack;
    Handle<Painted> m_DarkOutline;
    Handle<Image> m_LightBack;
    Handle<Painted> m_LightOutline;
    Handle<SceneObject> m_LockedContainer;
    Handle<SceneObject> m_SlowedContainer;
    Handle<SceneObject> m_ShutdownContainer;
    Vec2i m_EntryCoords{0, 0};
    Color m_ActiveColor;
    Color m_LockedColor;
    bool m_HasWeapon = false;
};

}  // namespace brindlemar
