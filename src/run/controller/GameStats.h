#pragma once

#include "engine/scene/Component.h"
#include "foundation/stats/GameStat.h"

namespace brindlemar {

/// The stats that belong to the game rather than to a fighter: what things cost and what they pay.
class GameStats : public Component {
public:
    void OnWake() override;
    void ResetCosts();

    /// Ignores every name that is not one of these stats.
    void Modify(std::string_view stat, float value, ModifierType type);
    float Get(std::string_view stat) const;
    bool Has(std::string_view stat) const { return m_Stats.contains(stat); }

private:
    StatTable m_Stats;
};

}  // namespace brindlemar
