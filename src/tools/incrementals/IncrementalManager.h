#pragma once

#include "foundation/SingletonMB.h"

namespace brindlemar {

class IncrementalData;

/// Loads the demo's upgrades, lists them on the view and answers their taps.
class IncrementalManager : public SingletonMB<IncrementalManager> {
public:
    void OnButtonTap(const IncrementalData& data);
    int GetIncrementalValue(std::string_view key) const;
    void Refresh() const;

    /// The key, the step, and whether the upgrade was just bought.
    Event<const std::string&, int, bool> onRefreshIncremental;

private:
    void OnWake() override;
    void OnStart() override;
    void StepUp(const IncrementalData& data);

    std::vector<const IncrementalData*> m_Incrementals;
};

}  // namespace brindlemar
