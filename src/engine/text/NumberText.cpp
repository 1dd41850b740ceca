#include "engine/text/NumberText.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace brindlemar {
namespace {

/// A float is good for seven digits. Reading no more of it makes 2.675, which it holds as 2.67499995, round up.
constexpr int kTrustedDigits = 7;

/// The digits of `magnitude` x 10^`decimals`, rounded to a whole number.
std::string ScaledDigits(float magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, kTrustedDigits - 1);
    const size_t exponentAt = scientific.find('e');
    const int digits = std::stoi(scientific[0] + scientific.substr(2, exponentAt - 2));
    const int shift = std::stoi(scientific.substr(exponentAt + 1)) - (kTrustedDigits - 1) + decimals;
    if (shift >= 0 && digits != 0) return std::to_string(digits) + std::string(shift, '0');
    return std::to_string(std::lround(digits / std::pow(10.0, -shift)));
}

std::string Write(float value, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);

    std::string whole = fmt::format("{:0>{}}", ScaledDigits(std::abs(value), maxDecimals), maxDecimals + 1);
    const bool isNegative = value < 0 && whole.find_first_not_of('0') != whole.npos;
    std::string fraction = whole.substr(whole.size() - maxDecimals);
    whole.resize(whole.size() - maxDecimals);
    while (std::ssize(fraction) > minDecimals && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) whole += Engine::Current().GetPlatform().Locale().decimalSeparator + fraction;
    return isNegative ? '-' + whole : whole;
}

}  // namespace

std::string FixedText(float value, int decimals) {
    return Write(value, decimals, decimals);
}

std::string TrimmedText(float value, int maxDecimals) {
    return Write(value, 0, maxDecimals);
}

}  // namespace brindlemar
