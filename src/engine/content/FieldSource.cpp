/*
 * Converts authored values to typed ones. Text, Items and Entries check the kind of the value and
 * fail at its place in the file, and the ReadField overloads build on them. Overloads for compound
 * types read their elements through the simpler ones, so the same number rules hold inside vectors
 * and curve keys.
 */
#include "engine/content/FieldSource.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Layer.h"

namespace brindlemar {
namespace {

template <class Number>
void ReadNumber(const FieldSource& source, Number& value, std::string_view kind) {
    const std::string& text = source.Text();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so the end is checked too: "12px" is
    // refused, and so is "1.5" for an int, where it stops after the 1.
    if (error != std::errc() || end != text.data() + text.size())
        source.Fail(fmt::format("'{}' is not {}", text, kind));
}

template <class Vector>
void ReadVector(const FieldSource& source, Vector& value) {
    if (source.value->IsScalar()) {
        // A single number fills all components, so 2 becomes (2, 2, 2) in a Vec3.
        ReadField(source, value.x);
        value = Vector(value.x);
        return;
    }
    const auto& items = source.value->entries;
    if (!source.value->IsList() || items.size() < 2 || std::ssize(items) > Vector::length()) {
        source.Fail(fmt::format("must be a list of {} numbers", Vector::length()));
    }
    // A list may be shorter than the vector, and components it leaves out keep their value: [10,
    // 20] read into a Vec3 does not touch z.
    for (int i = 0; i < std::ssize(items); ++i) ReadField({items[i].value, source.field}, value[i]);
}

}  // namespace

const std::string& FieldSource::Text() const {
    if (!value->IsScalar()) Fail("must be a single value");
    return value->text;
}

std::vector<FieldSource> FieldSource::Items() const {
    if (!value->IsList()) Fail("must be a list");
    std::vector<FieldSource> items;
    items.reserve(value->entries.size());
    // Items carry the field name of the list for messages, and its owner, from which an Action in
    // a list starts its search.
    for (const auto& item : value->entries) items.push_back({item.value, field, owner});
    return items;
}

std::vector<FieldSource> FieldSource::Entries() const {
    if (!value->IsMap()) Fail("must be a map");
    std::vector<FieldSource> entries;
    entries.reserve(value->entries.size());
    // Here the field is the entry's own key, so a message names the entry and not the map.
    for (const auto& entry : value->entries) entries.push_back({entry.value, entry.key, owner});
    return entries;
}

int FieldSource::IndexAmong(std::span<const std::string_view> names) const {
    const auto name = std::ranges::find(names, Text());
    if (name == names.end()) Fail(fmt::format("'{}' is not one of {}", Text(), fmt::join(names, ", ")));
    return static_cast<int>(name - names.begin());
}

void ReadField(const FieldSource& source, bool& value) {
    // The order matters, as the index of "true" has to be 1. Other spellings, such as "yes" or
    // "True", fail.
    static constexpr std::string_view kNames[] = {"false", "true"};
    value = source.IndexAmong(kNames) == 1;
}

void ReadField(const FieldSource& source, int& value) {
    ReadNumber(source, value, "a whole number");
}

void ReadField(const FieldSource& source, float& value) {
    ReadNumber(source, value, "a number");
}

void ReadField(const FieldSource& source, std::string& value) {
    value = source.Text();
}

void ReadField(const FieldSource& source, Vec2& value) {
    ReadVector(source, value);
}

void ReadField(const FieldSource& source, Vec3& value) {
    ReadVector(source, value);
}

void ReadField(const FieldSource& source, Vec2i& value) {
    ReadVector(source, value);
}

void ReadField(const FieldSource& source, Color& value) {
    const std::optional<Color> color = source.value->IsScalar() ? Color::Parse(source.Text()) : std::nullopt;
    // The quotes matter because YAML takes an unquoted # after a space as the start of a comment,
    // which leaves no scalar to parse.
    if (!color) source.Fail("must be \"#RRGGBB\" or \"#RRGGBBAA\", in quotes");
    value = *color;
}

void ReadField(const FieldSource& source, Curve& value) {
    if (source.value->IsScalar()) {
        const std::optional<Curve> named = Curve::Named(source.Text());
        if (!named) source.Fail(fmt::format("there is no curve '{}'", source.Text()));
        value = *named;
        return;
    }
    std::vector<Curve::Key> keys;
    bool hasTangents = false;
    for (const FieldSource& item : source.Items()) {
        std::vector<float> numbers;
        ReadField(item, numbers);
        // The first key decides the form, and the others must follow it.
        if (keys.empty()) hasTangents = numbers.size() == 4;
        if (numbers.size() != (hasTangents ? 4 : 2))
            item.Fail("keys are all [time, value] or all [time, value, in, out]");
        // Equal times fail as well. The count has been checked by now, so numbers[0] exists.
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("keys must be in time order");
        // Pads the short form with zeros: [0.5, 1] becomes 0.5, 1, 0, 0. Such keys then go to
        // Curve::Smooth, while authored tangents are passed on as they are.
        numbers.resize(4);
        keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    value = hasTangents ? Curve(std::move(keys)) : Curve::Smooth(std::move(keys));
}

void ReadField(const FieldSource& source, Layer& value) {
    value = Layer(source.Text());
}

void ReadField(const FieldSource& source, LayerMask& value) {
    // Cleared first, so the authored list replaces a default mask instead of adding to it.
    value = {};
    for (const FieldSource& item : source.Items()) value.Add(Layer(item.Text()));
}

}  // namespace brindlemar
