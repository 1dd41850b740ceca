#include "foundation/wallet/CurrencyStr.h"

#include <fmt/core.h>

#include "engine/math/Numbers.h"

namespace brindlemar::CurrencyStr {

std::string Format(int amount) {
    if (amount == kIntMax) return "Max";
    if (amount < 1000) return std::to_string(amount);

    std::string_view letters = "KMB";
    for (; amount >= 1'000'000; amount /= 1000) letters.remove_prefix(1);
    const int tenths = amount % 1000 / 100;
    if (tenths == 0) return fmt::format("{}{}", amount / 1000, letters.front());
    return fmt::format("{}.{}{}", amount / 1000, tenths, letters.front());
}

}  // namespace brindlemar::CurrencyStr
