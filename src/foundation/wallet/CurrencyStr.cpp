#include "foundation/wallet/CurrencyStr.h"

#include <fmt/core.h>

#include "engine/math/Numbers.h"

namespace brindlemar::CurrencyStr {

std::string Format(int amount) {
    if (amount == kIntMax) return "Max";
    if (amount < 1000) return std::to_string(amount);

    static constexpr std::string_view s_Letters = "KMB";  // as far as a balance goes
    int letter = 0;
    for (; amount >= 1'000'000; amount /= 1000) ++letter;
    const int tenths = amount % 1000 / 100;
    if (tenths == 0) return fmt::format("{}{}", amount / 1000, s_Letters[letter]);
    return fmt::format("{}.{}{}", amount / 1000, tenths, s_Letters[letter]);
}

}  // namespace brindlemar::CurrencyStr
