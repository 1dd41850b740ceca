#pragma once

#include <string>

namespace brindlemar::CurrencyStr {

/// The short text of an amount, never rounded up: "999", "1.5K", "2.1B", and "Max" for the largest balance.
std::string Format(int amount);

}  // namespace brindlemar::CurrencyStr
