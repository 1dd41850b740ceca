/*
 * Loads the upgrades, registers them with the view in order, and turns a tap on an affordable one
 * into a step up. The view must exist before this wakes, as it is used without a check.
 */
#include "tools/incrementals/IncrementalManager.h"

#include "engine/content/Content.h"
#include "tools/incrementals/IncrementalData.h"
#include "tools/incrementals/IncrementalView.h"

namespace brindlemar {

void IncrementalManager::OnWake() {
    m_Incrementals = Content::Current().LoadFolder<IncrementalData>("Incrementals");
    std::ranges::sort(m_Incrementals, {}, &IncrementalData::m_Order);
    for (const IncrementalData* data : m_Incrementals) IncrementalView::Instance()->RegisterIncremental(*data);
    Refresh();
}

void IncrementalManager::OnStart() {
    // The false marks a first report, where a purchase raises true.
    for (const IncrementalData* data : m_Incrementals) onRefreshIncremental.Raise(data->m_Key, data->GetStep(), false);
}

void IncrementalManager::OnButtonTap(const IncrementalData& data) {
    if (data.IsBuyable(data.GetStep())) StepUp(data);
}

void IncrementalManager::StepUp(const IncrementalData& data) {
    // Comes first, so that listeners and buttons both read the step after the purchase.
    data.StepUp();
    onRefreshIncremental.Raise(data.m_Key, data.GetStep(), true);
    Refresh();
}

int IncrementalManager::GetIncrementalValue(std::string_view key) const {
    const auto data = std::ranges::find(m_Incrementals, key, &IncrementalData::m_Key);
    // An unknown key gives 0, which looks the same as an upgrade whose value is 0.
    return data == m_Incrementals.end() ? 0 : (*data)->GetValue((*data)->GetStep());
}

void IncrementalManager::Refresh() const {
    IncrementalView::Instance()->RefreshButtons();
}

}  // namespace brindlemar
