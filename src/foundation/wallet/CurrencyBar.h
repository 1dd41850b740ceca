#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/routine/Event.h"
#include "foundation/wallet/GameCurrencyType.h"
#include "run/GamePhase.h"

namespace brindlemar {

/// The wallet's side of the currency bar: which counter belongs to which currency, and which are seen when.
/// All of it does nothing in a scene without a bar.
namespace CurrencyBar {

void ShowBalance(GameCurrencyType type, int balance);
/// Where a reward flies: its counter's icon, in fractions of the screen; none for a currency without a counter.
std::optional<Vec2> LandingPosition(GameCurrencyType type);

void ShowCountersFor(GamePhase phase);
/// Keeps the counters to those of the main menu's open tab.
Subscription FollowMenuPanels();

}  // namespace CurrencyBar

}  // namespace brindlemar
