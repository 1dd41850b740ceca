/*
 * Counts granted rewards against a maximum by adding to the base button's own steps.
 */
#include "ui/widgets/RVButton_LimitedBySession.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

namespace brindlemar {

void RVButton_LimitedBySession::Describe(Fields& fields) {
    RVButton::Describe(fields);
    fields("maxUsageCount", m_MaxUsageCount);
    fields.Optional("usageCountText", m_UsageCountText);
}

void RVButton_LimitedBySession::Init() {
    m_UsageCount = 0;
    RVButton::Init();
}

void RVButton_LimitedBySession::RefreshState() {
    RVButton::RefreshState();
    // With a maximum of 3 and one use spent, the text is 2/3.
    if (m_UsageCountText)
        m_UsageCountText->SetText(fmt::format("{}/{}", m_MaxUsageCount - m_UsageCount, m_MaxUsageCount));
}

void RVButton_LimitedBySession::OnRVSuccess() {
    // Counted before the event is raised, so listeners find the use already spent; the base
    // refreshes the text afterwards.
    ++m_UsageCount;
    RVButton::OnRVSuccess();
}

}  // namespace brindlemar
