/*
 * Draws the header of an age and passes lookups, refreshes and upgrade animations on to its tier
 * rows. No row is created here: a derived class fills m_Rows, and while it is empty the loops do
 * nothing and a lookup gives null.
 */
#include "ui/weapons/AgeGroupUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/weapons/WeaponShardableTierUI.h"

namespace brindlemar {

void AgeGroupUI::Describe(Fields& fields) {
    fields("nameText", m_NameText);
    fields("banner", m_Banner);
    fields("background", m_Background);
    fields("lockContainer", m_LockContainer);
    fields("lockText", m_LockText);
}

void AgeGroupUI::SetName(std::string_view name) {
    m_NameText->SetText(name);
}

void AgeGroupUI::SetBanner(Sprite banner) {
    m_Banner->SetSprite(banner);
}

void AgeGroupUI::SetColor(Color color) {
    m_Background->SetColor(color);
}

void AgeGroupUI::SetLocked(bool locked, std::string_view text) {
    m_LockContainer->SetActive(locked);
    // On unlocking, the text argument is ignored and the label keeps its last words.
    if (locked) m_LockText->SetText(text);
}

bool AgeGroupUI::IsLocked() const {
    // The container's active state doubles as the record of the lock; there is no separate flag to
    // keep in step.
    return m_LockContainer->IsActive();
}

WeaponShardableUI* AgeGroupUI::GetWeaponShardableUI(std::string_view key) const {
    for (const auto& row : m_Rows) {
        // Rows are asked in tier order and the first match ends the search.
        if (WeaponShardableUI* widget = row->GetWeaponShardableUI(key)) return widget;
    }
    return nullptr;
}

void AgeGroupUI::Refresh() {
    for (const auto& row : m_Rows) row->Refresh();
}

void AgeGroupUI::PlayUpgrade() {
    for (const auto& row : m_Rows) row->PlayUpgrade();
}

}  // namespace brindlemar
