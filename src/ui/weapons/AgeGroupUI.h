#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class WeaponShardableTierUI;
class WeaponShardableUI;

/// One age in the list of collectible weapons: its banner, what keeps it locked, and a row for each tier.
class AgeGroupUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetName(std::string_view name);
    void SetBanner(Sprite banner);
    void SetColor(Color color);
    void SetLocked(bool locked, std::string_view text);

    WeaponShardableUI* GetWeaponShardableUI(std::string_view key) const;
    virtual void Refresh();
    void PlayUpgrade();

protected:
    bool IsLocked() const;

    /// By tier.
    std::vector<Handle<WeaponShardableTierUI>> m_Rows;

private:
    Handle<Label> m_NameText;
    Handle<Image> m_Banner;
    Handle<Image> m_Background;
    Handle<SceneObject> m_LockContainer;
    Handle<Label> m_LockText;
};

}  // namespace brindlemar
