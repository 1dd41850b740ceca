/*
 * Toggles the debug window with F1 and fills it with one page at a time. Opening the window and
 * turning a page both end in ShowPage, which collects and sorts the pages anew and rebuilds the
 * rows, so the values shown are fresh each time.
 */
#include "services/screens/DebugScreen.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "services/screens/CustomDebugger.h"

namespace brindlemar {

void DebugScreen::Describe(Fields& fields) {
    fields("window", m_Window);
    fields("arrows", m_Arrows);
    fields("title", m_Title);
    fields("scroll", m_Scroll);
    fields("page", m_Page);
    fields.Handler("OnTurnPageButton", this, &DebugScreen::OnTurnPageButton);
    fields.Handler("OnCloseButton", this, &DebugScreen::OnCloseButton);
}

void DebugScreen::OnWake() {
    Object().KeepAcrossScenes();
}

void DebugScreen::OnFrame() {
    if (!Input::WasKeyPressed("F1")) return;
    m_Window->SetActive(!m_Window->IsActive());
    if (m_Window->IsActive()) ShowPage();
}

void DebugScreen::OnTurnPageButton(int step) {
    m_PageIndex += step;
    ShowPage();
}

void DebugScreen::OnCloseButton() {
    m_Window->SetActive(false);
}

void DebugScreen::ShowPage() {
    std::vector<CustomDebugger*> pages = Object().GetAllBelow<CustomDebugger>();
    // Stable, so pages with the same order index keep the order in which they were found.
    std::ranges::stable_sort(pages, {}, &CustomDebugger::GetOrderIndex);
    m_Arrows->SetActive(pages.size() > 1);
    // Has to come before the index is worked out, since a remainder by zero is undefined.
    if (pages.empty()) return;

    // Wraps at both ends: with three pages, -1 becomes 2 and 3 becomes 0.
    m_PageIndex = (m_PageIndex + Count(pages)) % Count(pages);
    m_Title->SetText(pages[m_PageIndex]->GetTitle());
    m_Page->Clear();
    pages[m_PageIndex]->SetupScreen(*m_Page);
    m_Scroll->SetPosition(0);
}

}  // namespace brindlemar
