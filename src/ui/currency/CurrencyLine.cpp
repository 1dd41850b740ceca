#include "ui/currency/CurrencyLine.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void CurrencyLine::Describe(Fields& fields) {
    fields("icon", m_Icon);
    fields("countText", m_CountText);
}

void CurrencyLine::SetIcon(Sprite icon) {
    m_Icon->SetSprite(icon);
}

void CurrencyLine::EnableCount(bool enabled) {
    m_CountText->Object().SetActive(enabled);
}

void CurrencyLine::SetCount(std::string_view text) {
    m_CountText->SetText(text);
}

void CurrencyLine::SetColor(Color color) {
    m_CountText->SetColor(color);
}

}  // namespace brindlemar
