#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brindlemar {
namespace detail {

/// The template argument as the compiler spells it in a function's signature, without its namespaces.
constexpr std::string_view SpelledArgument(std::string_view signature) {
    const std::size_t start = signature.find("Spelled = ") + 10;
    const std::string_view argument = signature.substr(start, signature.find_first_of(";]", start) - start);
    if (argument.starts_with('(')) return {};
    return argument.substr(argument.rfind(':') + 1);
}

template <class Spelled>
constexpr std::string_view SpellType() {
    return SpelledArgument(__PRETTY_FUNCTION__);
}

template <auto Spelled>
constexpr std::string_view SpellValue() {
    return SpelledArgument(__PRETTY_FUNCTION__);
}

template <class Enum, int... Found>
constexpr auto CollectNames() {
    if constexpr (SpellValue<static_cast<Enum>(sizeof...(Found))>().empty()) {
        return std::array<std::string_view, sizeof...(Found)>{SpellValue<static_cast<Enum>(Found)>()...};
    } else {
        return CollectNames<Enum, Found..., sizeof...(Found)>();
    }
}

}  // namespace detail

/// The name under which content refers to a class.
template <class T>
inline constexpr std::string_view kTypeName = detail::SpellType<T>();

/// The names of a scoped enumeration whose values count up from 0.
template <class Enum>
inline constexpr auto kEnumNames = detail::CollectNames<Enum>();

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    return kEnumNames<Enum>.at(static_cast<std::size_t>(value));
}

}  // namespace brindlemar
