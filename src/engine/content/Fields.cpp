/*
 * Matches the keys of an authored map against the names a `Describe` asks for, and resolves paths
 * to objects around the owner. With a map, each read marks the entry it took and `Finish` rejects
 * the rest. Without one, reads and checks do nothing and only the wanted handler is picked up.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include "engine/scene/Search.h"

namespace brindlemar {

Fields::Fields(const FieldSource& source) : m_Map(source.value.get()), m_MapName(source.field), m_Owner(source.owner) {
    if (m_Map->IsScalar() || m_Map->IsList()) source.Fail("must be a map");
    // `m_Claimed` has one bit per entry, so a larger map would be indexed past its end.
    if (m_Map->entries.size() > kMostFields) source.Fail("has too many fields");
}

const AuthoredPtr* Fields::Claim(std::string_view name, bool isRequired) {
    if (!m_Map) return nullptr;
    for (std::size_t i = 0; i < m_Map->entries.size(); ++i) {
        if (m_Map->entries[i].key != name) continue;
        m_Claimed.set(i);
        return &m_Map->entries[i].value;
    }
    if (isRequired) m_Map->Fail(name, fmt::format("is missing from {}", m_MapName));
    return nullptr;
}

void Fields::Check(std::string_view name, bool isSound, std::string_view problem) const {
    if (!m_Map || isSound) return;
    // Blames the authored value if there is one, or the whole map when the field was left out.
    const AuthoredPtr value = m_Map->Find(name);
    (value ? *value : *m_Map).Fail(name, problem);
}

void Fields::Finish() const {
    for (std::size_t i = 0; i < m_Map->entries.size(); ++i) {
        const auto& [key, value] = m_Map->entries[i];
        if (!m_Claimed[i]) value->Fail(key, fmt::format("is not a field of {}", m_MapName));
    }
}

std::function<void(int)> Fields::FindHandler(Component& component, std::string_view name) {
    Fields fields;
    fields.m_WantedHandler = name;
    // With no map to read, describing the component leaves its fields as they are.
    component.Describe(fields);
    return std::move(fields.m_FoundHandler);
}

SceneObject& ResolveReference(const FieldSource& source, bool (*fits)(SceneObject&), std::string_view wanted) {
    if (!source.owner) source.Fail("only a component can refer to an object");

    SceneObject* found = source.owner;
    std::string_view rest = source.Text();
    for (bool isFirst = true; found && !rest.empty(); isFirst = false) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        const auto matches = [&](SceneObject& object) {
            // Only the last name of a path must fit: for "A/B", `rest` is still "B" while A is
            // sought, so A matches by name alone.
            return object.Name() == name && (!rest.empty() || fits(object));
        };
        if (name == "..") {
            found = found->Parent();
        } else if (name != ".") {
            found = isFirst ? NearestAround(*found, std::ref(matches)) : NearestBelow(*found, std::ref(matches));
        }
    }
    if (!found || !fits(*found)) source.Fail(fmt::format("there is no {} named '{}'", wanted, source.Text()));
    return *found;
}

}  // namespace brindlemar
