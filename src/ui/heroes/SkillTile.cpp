/*
 * Implements the shared look of a tile: lock, icon, colour and two groups of objects that are each
 * switched as a whole. What a tap does is left to the derived classes.
 */
#include "ui/heroes/SkillTile.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void SkillTile::Describe(Fields& fields) {
    fields("lockContainer", m_LockContainer);
    fields("icon", m_Icon);
    fields("colorImage", m_ColorImage);
    fields("selectedObjects", m_SelectedObjects);
    fields("highlightObjects", m_HighlightObjects);
    // Although bound here in the base class, a tap runs the derived override, because a pointer to
    // a virtual method is resolved by the object's actual type.
    fields.Handler("OnButtonTap", this, &SkillTile::OnButtonTap);
}

void SkillTile::SetSelected(bool selected) {
    for (const auto& object : m_SelectedObjects) object->SetActive(selected);
}

void SkillTile::EnableLockContainer(bool enabled) {
    m_LockContainer->SetActive(enabled);
}

void SkillTile::Place(int index, Color color) {
    m_Index = index;
    m_ColorImage->SetColor(color);
}

void SkillTile::ShowIcon(const Sprite& icon) {
    m_Icon->SetSprite(icon);
}

void SkillTile::SetHighlighted(bool highlighted) {
    for (const auto& object : m_HighlightObjects) object->SetActive(highlighted);
}

}  // namespace brindlemar
