#include "platform/store/StoredValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace brindlemar::StoredValue {
namespace {

/// Longer texts are cut in a report.
constexpr std::size_t kShownLetters = 40;

/// The whole text, or none: neither blanks, a sign of "+", a base nor anything after the number.
template <class T>
std::optional<T> Parsed(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// As `Parsed`, but a number written out past what a double holds reads as the nearest one it holds: the largest of
/// its sign, or, below the smallest, the smallest of its sign, which is no whole number as the text is not.
std::optional<double> ParsedReal(std::string_view text) {
    double number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc()) return number;
    if (error != std::errc::result_out_of_range) return std::nullopt;
    // The text is a number in full; only its size is out of reach, which strtod rounds the same way.
    const double rough = std::strtod(std::string(text).c_str(), nullptr);
    if (std::isinf(rough)) return std::copysign(std::numeric_limits<double>::max(), rough);
    return rough != 0 ? rough : std::copysign(std::numeric_limits<double>::denorm_min(), rough);
}

}  // namespace

std::optional<double> NumberOf(const Preferences::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return std::nullopt;
    // A whole number past what a double holds exactly is still past every key's limit, or it is not.
    if (const std::optional<std::int64_t> integer = Parsed<std::int64_t>(*text)) return static_cast<double>(*integer);
    return ParsedReal(*text);
}

std::optional<std::string> TextOf(const Preferences::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

std::string Shown(const Preferences::Value& value) {
    if (const auto* blob = std::get_if<Preferences::Blob>(&value))
        return fmt::format("a blob of {} bytes", blob->bytes.size());
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->size() <= kShownLetters) return fmt::format("the text {:?}", *text);
        return fmt::format("the text {:?}... of {} bytes", std::string_view(*text).substr(0, kShownLetters),
                           text->size());
    }
    return *TextOf(value);
}

}  // namespace brindlemar::StoredValue
