/*
 * Cuts numbers down to a short text: one decimal at most with a letter for the thousands, and an
 * exponent once the letters run out. Both entry points deal with small and special values
 * themselves and leave the rest to one helper.
 */
#include "foundation/wallet/CurrencyStr.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/Numbers.h"
#include "engine/text/NumberText.h"

namespace brindlemar::CurrencyStr {
namespace {

/// A thousand or more, never rounded up.
std::string Shortened(double amount) {
    static constexpr std::string_view s_Letters = "KMBT";
    double scaled = amount / 1000;
    std::size_t letter = 0;
    // 1,250,000 is divided twice, to 1.25 with "M", and reads "1.2M".
    for (; scaled >= 1000 && letter + 1 < s_Letters.size(); scaled /= 1000) ++letter;
    const auto tenths = [](double value) {
        const double cut = std::floor(value * 10) / 10;
        // A whole result drops its decimal: 2.04 is cut to 2 and reads "2".
        return cut == std::floor(cut) ? fmt::format("{:.0f}", cut) : fmt::format("{:.1f}", cut);
    };
    if (scaled < 1000) return tenths(scaled) + s_Letters[letter];
    const double exponent = std::floor(std::log10(amount));
    return fmt::format("{}e{:.0f}", tenths(amount / std::pow(10.0, exponent)), exponent);
}

}  // namespace

std::string Format(int amount) {
    if (amount == kIntMax) return "Max";
    if (amount < 1000) return std::to_string(amount);
    return Shortened(amount);
}

std::string FormatFigure(double figure) {
    // Negated so that NaN, which fails every comparison, is caught here too.
    if (!(figure >= 1000) || std::isinf(figure)) return TrimmedText(static_cast<float>(figure));
    return Shortened(figure);
}

}  // namespace brindlemar::CurrencyStr
