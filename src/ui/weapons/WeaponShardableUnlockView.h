#pragma once

#include "engine/content/Template.h"
#include "engine/math/Curve.h"
#include "foundation/View.h"
#include "ui/weapons/RevealedWeapon.h"

namespace brindlemar {

class WeaponShardableUnlockUI;

/// Shows what a summon gave, one card after the other. The summon ends when the player closes it.
class WeaponShardableUnlockView : public View<WeaponShardableUnlockView> {
public:
    void Describe(Fields& fields) override;

    void Clear();
    void Play(const RevealedWeapons& weapons);

private:
    void OnCloseButton();
    Routine PopCards();
    Routine Pop(Handle<WeaponShardableUnlockUI> card);

    Handle<SceneObject> m_Container;
    Template<WeaponShardableUnlockUI> m_WeaponShardableUnlockUIPrefab;
    float m_UnlockDelay = 0;
    float m_ScaleDuration = 0;
    Curve m_ScaleCurve;
    std::vector<Handle<WeaponShardableUnlockUI>> m_WeaponShardableUnlockUIs;
};

}  // namespace brindlemar
