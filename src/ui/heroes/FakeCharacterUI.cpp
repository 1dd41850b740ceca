/*
 * Puts a given sprite on a roster entry that has no index, name or tap handler.
 */
#include "ui/heroes/FakeCharacterUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void FakeCharacterUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
}

void FakeCharacterUI::SetIcon(const Sprite& icon) {
    m_Icon->SetSprite(icon);
}

}  // namespace brindlemar
