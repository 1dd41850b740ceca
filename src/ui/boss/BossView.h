#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;

/// The boss bar on the board: the boss's name, its life and its armour.
class BossView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows or hides the bar. The component itself stays on.
    void SetEnabled(bool enabled);
    void SetBossName(std::string_view name);
    void SetLife(float fraction);
    void EnableArmor(bool enable);
    void SetArmor(float fraction);

private:
    Handle<SceneObject> m_Container;
    Handle<Label> m_BossName;
    Handle<Image> m_FillLife;
    Handle<SceneObject> m_ArmorContainer;
    Handle<Image> m_FillArmor;
};

}  // namespace brindlemar
