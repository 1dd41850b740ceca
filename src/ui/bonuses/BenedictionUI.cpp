/*
 * Writes one row's state into its widgets. Init() sets what stays the same for the row, and the
 * other setters cover what changes with its level, progress and time. Nothing is stored here, so
 * the caller has to push each change, and texts arrive already formatted except for the level.
 */
#include "ui/bonuses/BenedictionUI.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/localization/Texts.h"

namespace brindlemar {

void BenedictionUI::Describe(Fields& fields) {
    fields("container", m_Container);
    fields("icon", m_Icon);
    fields("descText", m_DescText);
    fields("valueText", m_ValueText);
    fields("durationText", m_DurationText);
    fields("levelText", m_LevelText);
    fields("barContainer", m_BarContainer);
    fields("fillBar", m_FillBar);
    fields("countText", m_CountText);
    fields("remTimeContainer", m_RemTimeContainer);
    fields("remTimeText", m_RemTimeText);
    fields("button", m_Button);
}

void BenedictionUI::Init(Sprite icon, std::string_view desc, std::string_view duration) {
    m_Icon->SetSprite(icon);
    m_DescText->SetText(desc);
    m_DurationText->SetText(duration);
}

// The remaining time and the button exclude each other, so one flag drives both and they cannot
// show together.
void BenedictionUI::SetActive(bool active, Color color) {
    m_Container->SetColor(color);
    m_RemTimeContainer->SetActive(active);
    m_Button->SetActive(!active);
}

void BenedictionUI::SetLevel(int level, bool isMax) {
    // At the highest level the progress bar goes away, as there is no next level to fill it for.
    m_BarContainer->SetActive(!isMax);
    // Players see levels from 1: level 0 is shown as 1 and level 4 as 5. At the maximum the number
    // is left out.
    m_LevelText->SetText(isMax ? GetTranslation("blessing_max") : Labelled("blessing_level", level + 1));
}

void BenedictionUI::EnableDurationText(bool enabled) {
    // Switches the label's whole object and leaves its text alone, so the text is still there when
    // it is shown again.
    m_DurationText->Object().SetActive(enabled);
}

void BenedictionUI::SetValueText(std::string_view text) {
    m_ValueText->SetText(text);
}

void BenedictionUI::SetFill(float fill) {
    m_FillBar->SetFill(fill);
}

void BenedictionUI::SetCount(std::string_view text) {
    m_CountText->SetText(text);
}

void BenedictionUI::SetRemTime(std::string_view text) {
    m_RemTimeText->SetText(text);
}

}  // namespace brindlemar
