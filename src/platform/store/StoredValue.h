#pragma once

#include <optional>
#include <string>

#include "platform/store/Preferences.h"

namespace brindlemar {

/// What a stored value reads as for a key of each type. Only the game writes the store, with the type of each key,
/// but a player or another version may leave any type under any key: a value converts when it says exactly what
/// the key's type would hold.
namespace StoredValue {

/// The number that the value says, from a number or a text that writes one in full; none from anything else.
std::optional<double> NumberOf(const Preferences::Value& value);
/// A number as a text says it, and a text as it stands; none from bytes.
std::optional<std::string> TextOf(const Preferences::Value& value);
/// For a report: the value, short enough for one line.
std::string Shown(const Preferences::Value& value);

}  // namespace StoredValue
}  // namespace brindlemar
