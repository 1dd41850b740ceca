#pragma once

namespace brindlemar {

/// The main menu, a run, and its two endings, which last until the scene is loaded again.
enum class GamePhase { PREPARATION, GAME, SUCCESS, FAILURE };

}  // namespace brindlemar
