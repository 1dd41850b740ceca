/*
 * Spawns and keeps the compact weapon widgets of one tier, and runs lookups, refreshes and
 * animations over them. Widgets are only ever added here, in the order their weapons are
 * registered.
 */
#include "ui/weapons/WeaponShardableTierUI.h"

#include "engine/content/Fields.h"
#include "foundation/data/weapons/WeaponShardableData.h"
#include "ui/weapons/WeaponShardableUI.h"

namespace brindlemar {

void WeaponShardableTierUI::Describe(Fields& fields) {
    fields("weaponContainer", m_WeaponContainer);
    fields("weaponShardableUIPrefab", m_WeaponShardableUIPrefab);
}

void WeaponShardableTierUI::RegisterShardableWeapon(const WeaponShardableData& weapon, int worldIndex) {
    WeaponShardableUI* widget = m_WeaponShardableUIPrefab.Spawn(m_WeaponContainer);
    // Init hands over the weapon before Refresh draws its state, so the widget is up to date from
    // the start and needs no separate refresh by the caller.
    widget->Init(weapon, worldIndex, WeaponShardableUI::Display::Compact);
    widget->Refresh();
    widget->SetInteractable(true);
    m_WeaponShardableUIs.emplace_back(widget);
}

WeaponShardableUI* WeaponShardableTierUI::GetWeaponShardableUI(std::string_view key) const {
    for (const auto& widget : m_WeaponShardableUIs) {
        // Compares the keys one by one and returns the first match. The caller gets a plain
        // pointer and has to expect null.
        if (widget->GetData().m_Key == key) return widget;
    }
    return nullptr;
}

void WeaponShardableTierUI::Refresh() {
    for (const auto& widget : m_WeaponShardableUIs) widget->Refresh();
}

void WeaponShardableTierUI::PlayUpgrade() {
    // Plays on each widget of the tier; to animate a single weapon, look it up by key.
    for (const auto& widget : m_WeaponShardableUIs) widget->PlayUpgradeAnim();
}

}  // namespace brindlemar
