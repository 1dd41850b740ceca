#include "engine/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

/// The digits of `value` x 10^`decimals`, rounded to a whole number and signed, or none past what a whole number holds.
std::optional<long long> Scaled(float value, int decimals) {
    const std::string digits = ScaledDigits(std::abs(value), decimals);
    constexpr size_t kLongestSafe = 18;
    if (!std::isfinite(value) || digits.size() > kLongestSafe) return std::nullopt;
    const long long magnitude = std::stoll(digits);
    return value < 0 ? -magnitude : magnitude;
}

/// How many of the last `decimals` digits of `scaled` are left once trailing zeros go.
int DecimalsKept(long long scaled, int decimals) {
    int kept = decimals;
    for (; kept > 0 && scaled % 10 == 0; --kept) scaled /= 10;
    return kept;
}

}  // namespace

std::string ChangeText(float from, float to, int maxDecimals) {
    const std::optional<long long> start = Scaled(from, maxDecimals);
    const std::optional<long long> end = Scaled(to, maxDecimals);
    if (!start || !end) return (to >= from ? "+" : "") + TrimmedText(to - from, maxDecimals);
    const long long change = *end - *start;
    const int decimals = std::max(DecimalsKept(*start, maxDecimals), DecimalsKept(*end, maxDecimals));
    std::string digits = fmt::format("{:0>{}}", std::llabs(change), maxDecimals + 1);
    std::string fraction = digits.substr(digits.size() - maxDecimals, decimals);
    digits.resize(digits.size() - maxDecimals);
    if (!fraction.empty()) digits += Engine::Current().GetPlatform().Locale().decimalSeparator + fraction;
    return (change < 0 ? "-" : "+") + digits;
}

std::string FixedText(float value, int decimals) {
    return Write(value, decimals, decimals);
}

std::string TrimmedText(float value, int maxDecimals) {
    return Write(value, 0, maxDecimals);
}

}  // namespace brindlemar
