/*
 * Shows what it is told about the game speed and sends taps to TimedBonusManager, which has to
 * call back through the setters for the display to change. The button does not store the speed or
 * the time left.
 */
#include "ui/bonuses/SpeedButton.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "foundation/sound/SoundManager.h"
#include "meta/bonuses/TimedBonusManager.h"

namespace brindlemar {
namespace {

// The highlighted dot is a tenth larger than the rest, which stand at scale 1.
constexpr float kActiveDotScale = 1.1f;

}  // namespace

void SpeedButton::Describe(Fields& fields) {
    fields("backImage", m_BackImage);
    fields("remTimeContainer", m_RemTimeContainer);
    fields("remTimeText", m_RemTimeText);
    fields("speedIcon", m_SpeedIcon);
    fields("speedText", m_SpeedText);
    fields("dotContainer", m_DotContainer);
    fields.Required("dots", m_Dots);
    fields.Handler("OnButtonTap", this, &SpeedButton::OnButtonTap);
}

void SpeedButton::SetBackColor(Color color) {
    m_BackImage->SetColor(color);
}

void SpeedButton::EnableRemTime(bool enabled) {
    m_RemTimeContainer->SetActive(enabled);
}

void SpeedButton::SetRemTimeText(std::string_view text) {
    m_RemTimeText->SetText(text);
}

void SpeedButton::SetSpeedText(std::string_view text) {
    m_SpeedText->SetText(text);
}

void SpeedButton::SetSpeedIcon(Sprite icon) {
    m_SpeedIcon->SetSprite(icon);
}

void SpeedButton::EnableDotContainer(bool enabled) {
    m_DotContainer->SetActive(enabled);
}

// Writes every dot on each call, so the earlier highlight is undone without having to be
// remembered. With 3 dots and index 1, dot 1 gets the colour and the larger scale, while dots 0
// and 2 go back to the default colour and scale 1. An index outside the list, such as -1, leaves
// no dot highlighted.
void SpeedButton::SetActiveDot(int index, Color color) {
    for (int i = 0; i < Count(m_Dots); ++i) {
        m_Dots[i]->SetColor(i == index ? color : Color{});
        m_Dots[i]->Object().SetLocalScale(i == index ? kActiveDotScale : 1);
    }
}

void SpeedButton::OnButtonTap() {
    // The tap sound comes from here, so it plays whatever the manager then does with the tap.
    PlayUITap();
    TimedBonusManager::Instance()->OnSpeedButton();
}

}  // namespace brindlemar
