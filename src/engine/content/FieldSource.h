#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/content/Names.h"
#include "engine/math/Vector.h"

namespace brindlemar {

class Curve;
class Layer;
class LayerMask;
class SceneObject;
struct Color;

/// The authored value of one field. A type becomes authorable by overloading `ReadField` for it.
struct FieldSource {
    const AuthoredPtr& value;
    std::string_view field;
    /// The object whose component is being read; none in a data asset.
    SceneObject* owner = nullptr;

    /// These fail unless the value is of that kind.
    const std::string& Text() const;
    std::vector<FieldSource> Items() const;
    std::vector<FieldSource> Entries() const;
    int IndexAmong(std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const { value->Fail(field, problem); }
};

/// Whether leaving a field of this type out is a mistake: true of references, since nothing can stand in for them.
template <class T>
inline constexpr bool kIsRequiredField = std::is_pointer_v<T>;

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
/// A single number stands for every component.
void ReadField(const FieldSource& source, Vec2& value);
/// As above; given two numbers, z keeps its default.
void ReadField(const FieldSource& source, Vec3& value);
void ReadField(const FieldSource& source, Vec2i& value);
void ReadField(const FieldSource& source, Color& value);
/// The name of a shape, or keys: all [time, value] for a smooth curve, or all [time, value, in, out].
void ReadField(const FieldSource& source, Curve& value);
void ReadField(const FieldSource& source, Layer& value);
void ReadField(const FieldSource& source, LayerMask& value);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(const FieldSource& source, Enum& value) {
    value = static_cast<Enum>(source.IndexAmong(kEnumNames<Enum>));
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& value) {
    ReadField(source, value.emplace());
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& values) {
    values.clear();
    for (const FieldSource& item : source.Items()) ReadField(item, values.emplace_back());
}

template <class T, class Less>
void ReadField(const FieldSource& source, std::map<std::string, T, Less>& values) {
    for (const FieldSource& entry : source.Entries()) ReadField(entry, values[std::string(entry.field)]);
}

}  // namespace brindlemar
