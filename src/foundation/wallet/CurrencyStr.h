#pragma once

#include <string>

namespace brindlemar::CurrencyStr {

/// The short text of an amount, never rounded up: "999", "1.5K", "2.1B", and "Max" for the largest balance.
std::string Format(int amount);

/// The same for a figure that need not be whole nor fit a balance, such as a weapon's damage: below 1000 to two
/// decimals, "2.66"; then "1.5K" to "999.9T", and past those "1.2e30".
std::string FormatFigure(double figure);

}  // namespace brindlemar::CurrencyStr
