#pragma once

#include <limits>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brindlemar {

/// A field as the file has it; empty for a shape that no record can use.
using RemoteValue = std::variant<std::monostate, bool, double, std::string, std::vector<double>>;
using RemoteItem = std::map<std::string, RemoteValue, std::less<>>;

/// What a number, or each number of a list, must keep to.
struct RemoteLimits {
    double min = -std::numeric_limits<double>::infinity();
    /// Like `min`, but the bound itself is refused too.
    double above = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    /// The shortest that a list may be.
    std::size_t entries = 0;
    /// For a list with an entry for each of that many things, such as ages, named by `each`: the entries past them
    /// are for nothing, and are reported and left unread.
    std::size_t most = std::numeric_limits<std::size_t>::max();
    std::string_view each;
};

/// What a remote record's `Describe` lists its fields on, as in `fields("prices", prices, {.min = 0, .entries = 6})`.
/// A value of the wrong type or outside its limits is reported by name, and the field keeps its default.
class RemoteFields {
public:
    RemoteFields(std::string_view record, RemoteItem item)
        : m_Record(record), m_Given(item), m_Unread(std::move(item)) {}

    /// `T` is bool, int, float, std::string, or a vector of int or float.
    template <class T>
    void operator()(std::string_view name, T& value, const RemoteLimits& limits = {});

    /// For a rule across fields. When it is broken, the whole record keeps its defaults.
    void Check(bool isSound, std::string_view problem);
    /// For the two ends of a range.
    void CheckOrder(std::string_view low, double lowValue, std::string_view high, double highValue);

    /// Reports the fields that the record does not have; returns whether every `Check` held.
    bool Finish() const;

    /// The fields read so far whose values were taken, in the order they were read.
    const std::vector<std::string>& Taken() const { return m_Taken; }
    /// The same record with no more than these of its fields given.
    RemoteFields Only(std::span<const std::string> names) const;
    /// For a field whose value, taken with those before it, makes a figure that the game derives from it unusable.
    void Refuse(std::string_view name, std::string_view figure) const;
    bool IsSound() const { return m_IsSound; }

private:
    std::string_view m_Record;
    RemoteItem m_Given;
    RemoteItem m_Unread;
    std::vector<std::string> m_Taken;
    bool m_IsSound = true;
};

}  // namespace brindlemar
