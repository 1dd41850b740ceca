/*
 * Moves the values of one remote record into typed variables, checking each against its type and
 * limits. A read looks the name up among the unread fields, converts the value, and either writes
 * it and notes the name as taken, or logs a refusal and leaves the variable alone. Rules across
 * fields come after the reads they concern, and Finish comes last, since it reports whatever is
 * still unread.
 */
#include "services/remote/RemoteFields.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/Log.h"

namespace brindlemar {
namespace {

// Thrown by the conversions and caught in operator(); the text completes the sentence
// "record.field must ...".
struct Refusal {
    std::string demand;
};

// The type must match exactly: true is not taken for 1, nor "5" for 5.
template <class T>
const T& As(const RemoteValue& remote, const char* description) {
    if (!std::holds_alternative<T>(remote)) throw Refusal{description};
    return std::get<T>(remote);
}

void Convert(const RemoteValue& remote, const RemoteLimits&, bool& value) {
    value = As<bool>(remote, "be true or false");
}

void Convert(const RemoteValue& remote, const RemoteLimits&, std::string& value) {
    value = As<std::string>(remote, "be a text");
}

template <class Number>
void Convert(const RemoteValue& remote, const RemoteLimits& limits, Number& value) {
    const double number = As<double>(remote, "be a number");
    // The caller's bounds are narrowed to what Number can hold, because casting a double beyond
    // that range is undefined. With no limits given, an int still has to lie between -2147483648
    // and 2147483647.
    const double min = std::max<double>(limits.min, std::numeric_limits<Number>::lowest());
    const double max = std::min<double>(limits.max, std::numeric_limits<Number>::max());
    if (std::is_integral_v<Number> && number != std::trunc(number)) throw Refusal{"be whole"};
    if (number < min) throw Refusal{fmt::format("be at least {}", min)};
    if (number > max) throw Refusal{fmt::format("be at most {}", max)};
    value = static_cast<Number>(number);
    // Compared after the cast, so that rounding counts: 1e-50 becomes 0 as a float and is refused
    // when the value must be above 0.
    if (value <= limits.above) throw Refusal{fmt::format("be above {}", limits.above)};
}

template <class Number>
void Convert(const RemoteValue& remote, const RemoteLimits& limits, std::vector<Number>& values) {
    const auto& numbers = As<std::vector<double>>(remote, "be a list of numbers");
    if (numbers.size() < limits.entries) throw Refusal{fmt::format("have at least {} entries", limits.entries)};
    // Entries past the most are not even checked, while one bad entry before that refuses the
    // whole list.
    for (const double number : std::span(numbers).first(std::min(numbers.size(), limits.most)))
        Convert(number, limits, values.emplace_back());
}

/// The length of a list longer than what it has entries for, or none.
std::size_t LengthPastTheMost(const RemoteValue& remote, const RemoteLimits& limits) {
    const auto* numbers = std::get_if<std::vector<double>>(&remote);
    return numbers && numbers->size() > limits.most ? numbers->size() : 0;
}

}  // namespace

template <class T>
void RemoteFields::operator()(std::string_view name, T& value, const RemoteLimits& limits) {
    const auto field = m_Unread.find(name);
    if (field == m_Unread.end()) return;
    try {
        T converted{};
        // Converted into a separate variable, so a list that fails halfway leaves the caller's
        // default whole.
        Convert(field->second, limits, converted);
        value = std::move(converted);
        m_Taken.emplace_back(name);
        if (const std::size_t length = LengthPastTheMost(field->second, limits); length > 0) {
            Log::Warning(
                "Remote configuration: {}.{} has {} entries for {} {}s; those past the {}th, for {}s that do not "
                "exist, are not read.",
                m_Record, name, length, limits.most, limits.each, limits.most, limits.each);
        }
    } catch (const Refusal& refusal) {
        Log::Error("Remote configuration: {}.{} must {}; its default applies.", m_Record, name, refusal.demand);
    }
    // A refused field is removed as well, or Finish would also report it as unknown. A second read
    // of the same name finds nothing and changes nothing.
    m_Unread.erase(field);
}

// The template's body is visible only in this file, so a further type needs a line here and a
// Convert that accepts it.
template void RemoteFields::operator()(std::string_view, bool&, const RemoteLimits&);
template void RemoteFields::operator()(std::string_view, int&, const RemoteLimits&);
template void RemoteFields::operator()(std::string_view, float&, const RemoteLimits&);
template void RemoteFields::operator()(std::string_view, std::string&, const RemoteLimits&);
template void RemoteFields::operator()(std::string_view, std::vector<int>&, const RemoteLimits&);
template void RemoteFields::operator()(std::string_view, std::vector<float>&, const RemoteLimits&);

// Values already written are not undone here. One broken rule clears the flag for good, and the
// caller has to act on it through Finish or IsSound.
void RemoteFields::Check(bool isSound, std::string_view problem) {
    if (isSound) return;
    Log::Error("Remote configuration: {}: {}; its defaults apply.", m_Record, problem);
    m_IsSound = false;
}

void RemoteFields::CheckOrder(std::string_view low, double lowValue, std::string_view high, double highValue) {
    Check(lowValue <= highValue, fmt::format("{} must not exceed {}", low, high));
}

RemoteFields RemoteFields::Only(std::span<const std::string> names) const {
    RemoteItem item;
    for (const std::string& name : names) {
        // Taken from the given fields, not the unread ones, so it works after everything has been
        // read. Names that the file did not give are skipped.
        if (const auto field = m_Given.find(name); field != m_Given.end()) item.insert(*field);
    }
    return {m_Record, std::move(item)};
}

// Only logs: neither the variable nor the soundness of the record changes.
void RemoteFields::Refuse(std::string_view name, std::string_view figure) const {
    Log::Error("Remote configuration: {}.{} would make {}; its default applies.", m_Record, name, figure);
}

bool RemoteFields::Finish() const {
    for (const auto& [name, value] : m_Unread)
        Log::Warning("Remote configuration: {} has no field {}.", m_Record, name);
    return m_IsSound;
}

}  // namespace brindlemar
