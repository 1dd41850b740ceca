#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brindlemar {

class DailyEvolutiveHCData;

/// The day's gifts of hard currency, claimed one step after the other.
class GemLadder : public Component {
public:
    void Describe(Fields& fields) override;

    void Restart();
    void Load();
    /// Puts the steps on the panel.
    void Show() const;
    void Claim();
    bool IsNextStepFree() const;

    Event<> onClimbed;

private:
    void GrantEvolutiveHCReward();
    void SetIndex(int index);
    void RefreshEvolutiveHCUI() const;
    bool HasStepLeft() const;

    std::vector<const DailyEvolutiveHCData*> m_DailyEvolutiveHCs;
    /// The next step.
    int m_EvolutiveHCIndex = 0;
};

}  // namespace brindlemar
