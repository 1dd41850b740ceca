#pragma once

#include "ui/widgets/RVButton.h"

namespace brindlemar {

class Label;

/// A reward button that may be used only so many times until the scene is loaded again, and counts the uses left.
class RVButton_LimitedBySession : public RVButton {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    bool IsAvailable() const override { return RVButton::IsAvailable() && m_UsageCount < m_MaxUsageCount; }
    void RefreshState() override;

private:
    void OnRVSuccess() override;

    int m_MaxUsageCount = 0;
    Handle<Label> m_UsageCountText;

    int m_UsageCount = 0;
};

}  // namespace brindlemar
