/*
 * Passes a boss's name, life and armour straight to their widgets and keeps no copy, so the caller
 * pushes every change.
 */
#include "ui/boss/BossView.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void BossView::Describe(Fields& fields) {
    fields("container", m_Container);
    fields("bossName", m_BossName);
    fields("fillLife", m_FillLife);
    fields("armorContainer", m_ArmorContainer);
    fields("fillArmor", m_FillArmor);
}

void BossView::SetEnabled(bool enabled) {
    m_Container->SetActive(enabled);
}

void BossView::SetBossName(std::string_view name) {
    m_BossName->SetText(name);
}

void BossView::SetLife(float fraction) {
    // The value goes on as given, with no division or limit here: for 30 life out of 120 the
    // caller passes 0.25.
    m_FillLife->SetFill(fraction);
}

void BossView::EnableArmor(bool enable) {
    // Shows or hides the armour part alone; its fill is set separately through SetArmor().
    m_ArmorContainer->SetActive(enable);
}

void BossView::SetArmor(float fraction) {
    m_FillArmor->SetFill(fraction);
}

}  // namespace brindlemar
