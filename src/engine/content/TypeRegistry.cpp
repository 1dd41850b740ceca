/*
 * Stores component types and asset factories by name; looking up an unknown name gives null.
 */
#include "engine/content/TypeRegistry.h"

namespace brindlemar {

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto entry = m_Components.find(name);
    return entry == m_Components.end() ? nullptr : entry->second;
}

TypeRegistry::AssetFactory TypeRegistry::FindAsset(std::string_view name) const {
    const auto entry = m_Assets.find(name);
    return entry == m_Assets.end() ? nullptr : entry->second;
}

void TypeRegistry::AddComponent(const ComponentType& type) {
    // Only the address is kept, so `type` must outlive the registry. A repeated name replaces the
    // earlier entry.
    m_Components[type.name] = &type;
}

void TypeRegistry::AddAsset(std::string_view name, AssetFactory factory) {
    m_Assets[name] = factory;
}

}  // namespace brindlemar
