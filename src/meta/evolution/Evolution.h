#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

/// The offer to leave the current age: it keeps the evolution panel of the weapon mode filled, and charges the price.
class Evolution : public Component {
public:
    void Describe(Fields& fields) override;

    Sprite GetTimelineIcon(int timeline) const;
    /// Free once the age's last level is won; does nothing on a short balance.
    void Buy();

private:
    void OnWake() override;
    void OnLevelLoaded();
    void RefreshUIEvolutionPanel();
    void RefreshUIEvolveButton();
    std::string DescribeNextTimeline() const;

    std::vector<Sprite> m_TimelineIcons;
    int m_EvolveAgeHCReward = 0;
    int m_EvolveTimelineHCReward = 0;
    std::string m_EvolveAgeDescLocKey;
    std::string m_EvolveTimelineDefaultDescLocKey;
    /// Names the age that the next timeline adds.
    std::string m_EvolveTimelineLocKey;

    /// As shown on the button.
    int m_EvolvePrice = 0;
};

}  // namespace brindlemar
