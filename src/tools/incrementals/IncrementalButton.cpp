/*
 * Displays one upgrade and reports taps on it. Init sets what stays the same, Refresh sets what
 * depends on the step, and a tap sends only the index on to the view, which finds the upgrade by
 * it.
 */
#include "tools/incrementals/IncrementalButton.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalView.h"

namespace brindlemar {

void IncrementalButton::Describe(Fields& fields) {
    fields("nameText", m_NameText);
    fields("priceContainer", m_PriceContainer);
    fields("priceText", m_PriceText);
    fields("stepText", m_StepText);
    fields("icon", m_Icon);
    fields("valueText", m_ValueText);
    fields("button", m_Button);
    fields.Handler("OnButtonTap", this, &IncrementalButton::OnButtonTap);
}

void IncrementalButton::Init(int index, const IncrementalData& data) {
    m_Index = index;
    m_NameText->SetText(data.m_NameText);
    m_Icon->SetSprite(data.m_Icon);
}

void IncrementalButton::Refresh(int step, int price, std::string_view valueText, bool isBuyable, bool isMax) {
    // Steps count from 0 but are shown from 1, so step 0 reads "LVL 1".
    m_StepText->SetText(isMax ? "MAX" : fmt::format("LVL {}", step + 1));
    m_Button->SetInteractable(isBuyable && !isMax);
    // At the maximum the price is hidden, so the text set below does not show.
    m_PriceContainer->SetActive(!isMax);
    m_PriceText->SetText(std::to_string(price));
    m_ValueText->SetText(valueText);
}

void IncrementalButton::OnButtonTap() {
    IncrementalView::Instance()->OnButtonTap(m_Index);
}

}  // namespace brindlemar
