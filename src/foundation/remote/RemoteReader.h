#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brindlemar {

/// Gives each field of a record its remote value, or else its default. A remote value that the game could not work
/// with is reported by record and field, and the default stays.
class RemoteReader {
protected:
    RemoteReader() = default;
    explicit RemoteReader(std::string_view record) : m_Record(record) {}

    template <class T>
    T Value(std::string_view field, T fallback) const;
    /// A value that is divided by.
    float Divisor(std::string_view field, float fallback) const;

    /// The content indexes a table as far as its default goes, so it may not be shorter.
    template <class T>
    std::vector<T> Table(std::string_view field, std::vector<T> fallback) const;
    template <class T>
    std::vector<T> Divisors(std::string_view field, std::vector<T> fallback) const;

private:
    /// Empty when only the defaults are wanted.
    std::string_view m_Record;
};

}  // namespace brindlemar
