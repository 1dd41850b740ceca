#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class UpgradeButton;
class WeaponData;
struct UpgradeOffer;

/// One fixed weapon in the upgrade tab: its picture, its numbers or its lock, and the button that buys the next step.
class WeaponUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int index, const WeaponData& weapon);
    void EnableContent(bool enabled);
    void SetDamage(std::string_view text);
    void SetFrequency(std::string_view text);
    void SetLocked(bool locked);
    void EnableUpgradeButton(bool enabled);
    void RefreshUpgradeButton(const UpgradeOffer& offer);

private:
    void OnWake() override;
    void OnUpgradeButton();

    Handle<SceneObject> m_ContentContainer;
    Handle<Label> m_NameText;
    Handle<Image> m_Icon;
    Handle<SceneObject> m_IconGlow;
    Handle<Image> m_BackImage;
    Color m_ActiveBackColor;
    Color m_LockedBackColor;
    Handle<Label> m_DamageText;
    Handle<Label> m_FrequencyText;
    Handle<SceneObject> m_LockGo;
    Handle<UpgradeButton> m_UpgradeButton;
    int m_Index = 0;
};

}  // namespace brindlemar
