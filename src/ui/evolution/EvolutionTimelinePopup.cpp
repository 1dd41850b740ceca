/*
 * Lays out the ages of a timeline and moves the scroll position and the bar along them. The ages
 * are built by Clear and then one RegisterAge for each, and the order of registering gives the
 * index that the other methods take. Scroll and bar share FractionAt, so the same index and `t`
 * mean the same point on both. The layout depends on the popup's width and is worked out on waking
 * and again at each resize.
 */
#include "ui/evolution/EvolutionTimelinePopup.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Stack.h"
#include "foundation/sound/SoundManager.h"
#include "ui/evolution/AgeUI.h"
#include "ui/widgets/Entries.h"

namespace brindlemar {
namespace {

constexpr float kBarHeight = 12;

}  // namespace

void EvolutionTimelinePopup::Describe(Fields& fields) {
    View::Describe(fields);
    fields("popupTr", m_PopupTr);
    fields("scrollRect", m_ScrollRect);
    fields("viewportImage", m_ViewportImage);
    fields("closeButton", m_CloseButton);
    fields("timelineText", m_TimelineText);
    fields("ageContainerLayout", m_AgeContainerLayout);
    fields("ageUIPrefab", m_AgeUIPrefab);
    fields("timelineBarTr", m_TimelineBarTr);
    fields("timelineBarFill", m_TimelineBarFill);
    fields.Handler("OnCloseButton", this, &EvolutionTimelinePopup::OnCloseButton);
}

void EvolutionTimelinePopup::OnWake() {
    View::OnWake();
    // The listener below reports later resizes, so the first layout has to be made here.
    RefreshAgeContainerLayout();
    Listen(m_PopupTr->onResized, this, &EvolutionTimelinePopup::RefreshAgeContainerLayout);
}

void EvolutionTimelinePopup::Clear() {
    // Call this before registering another timeline, or the new ages would be numbered on from the
    // old ones.
    ClearEntries(m_AgeUIs);
}

void EvolutionTimelinePopup::RegisterAge(bool isLocked) {
    m_AgeUIs.emplace_back(m_AgeUIPrefab.Spawn(&m_AgeContainerLayout->Object()))->SetLocked(isLocked);
}

void EvolutionTimelinePopup::SetAgeIcon(int index, Sprite icon) {
    // The age must have been registered: at() throws on an index out of range.
    m_AgeUIs.at(index)->SetIcon(icon);
}

void EvolutionTimelinePopup::SetAgeTitle(int index, std::string_view title) {
    m_AgeUIs.at(index)->SetTitleText(title);
}

void EvolutionTimelinePopup::SetTimelineText(std::string_view text) {
    m_TimelineText->SetText(text);
}

void EvolutionTimelinePopup::PlayAgeRevealAnim(int index) {
    m_AgeUIs.at(index)->PlayReveal();
}

void EvolutionTimelinePopup::SetScrollValue(int index, float t) {
    m_ScrollRect->SetPosition(FractionAt(index, t));
}

void EvolutionTimelinePopup::SetBarFill(int index, float t) {
    m_TimelineBarFill->SetFill(FractionAt(index, t));
}

void EvolutionTimelinePopup::SetScrollable(bool isScrollable) {
    // Dragging needs the viewport image to take the pointer, so this stops the player's scrolling
    // while SetScrollValue still works from code.
    m_ViewportImage->SetTakesPointer(isScrollable);
}

void EvolutionTimelinePopup::EnableCloseButton(bool enabled) {
    m_CloseButton->SetActive(enabled);
}

void EvolutionTimelinePopup::OnCloseButton() {
    PlayUITap();
    Hide();
}

// The padding lets the first and the last node be scrolled to the middle, which is where the bar begins and ends.
void EvolutionTimelinePopup::RefreshAgeContainerLayout() {
    const float half = m_PopupTr->Area().Size().x / 2;
    // Measured on the template, so the layout can be made before an age is spawned.
    const float ageWidth = m_AgeUIPrefab->Object().Get<Box>()->Area().Size().x;
    // In a popup 1000 wide with ages 200 wide, the padding is 500 - 100 = 400. The first node's
    // centre is then at 400 + 100 = 500, the middle of the popup and the start of the bar.
    const float padding = RoundToInt(half - ageWidth / 2);
    m_AgeContainerLayout->SetPadding({.left = padding, .right = padding});
    m_TimelineBarTr->SetMargin({.left = half, .right = half});
    m_TimelineBarTr->SetHeight(kBarHeight);
}

float EvolutionTimelinePopup::FractionAt(int index, float t) const {
    // Nodes are evenly spaced, with one gap fewer than there are nodes, so at least two ages are
    // needed. With five ages, index 2 and `t` 0.5 give 2.5 / 4 = 0.625.
    return (index + Clamp01(t)) / (Count(m_AgeUIs) - 1);
}

}  // namespace brindlemar
