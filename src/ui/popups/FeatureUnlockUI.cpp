/*
 * Shows a single icon as the content of a popup, set once through Init.
 */
#include "ui/popups/FeatureUnlockUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"

namespace brindlemar {

void FeatureUnlockUI::Describe(Fields& fields) {
    fields("icon", m_Icon);
}

void FeatureUnlockUI::Init(Sprite icon) {
    m_Icon->SetSprite(icon);
}

}  // namespace brindlemar
