/*
 * Numbers the two sides; the numbers also pick a life bar's look from its list, so their order
 * matters.
 */
#pragma once

namespace brindlemar {

constexpr int kHeroTeam = 0;
constexpr int kEnemyTeam = 1;

}  // namespace brindlemar
