#pragma once

#include <optional>
#include <tuple>

#include "run/GamePhase.h"

namespace brindlemar {

/// None in the scenes other than the game's.
std::optional<GamePhase> CurrentPhase();

/// Tells how long ago the game last moved on: to another phase or wave, or nearer to the death of either side.
class Progress {
public:
    static constexpr float kStuckSeconds = 120;

    /// Looks at the game, and gives the real seconds since it was last seen to move on.
    float IdleSeconds();

private:
    /// The phase, the wave and the number of enemies.
    using Stage = std::tuple<std::optional<GamePhase>, int, std::size_t>;

    std::optional<Stage> m_Stage;
    float m_LowestHeroLife = 0;
    float m_LowestEnemyLife = 0;
    double m_MovedAt = 0;
};

}  // namespace brindlemar
