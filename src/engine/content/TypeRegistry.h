/*
 * Connects names in content to component types and asset factories. `Add` picks the table for each
 * class at compile time, and the lookups read from those tables.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/scene/ComponentType.h"

namespace brindlemar {

/// The component and asset classes that content may name.
class TypeRegistry {
public:
    using AssetFactory = std::unique_ptr<DataAsset> (*)();

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    const ComponentType* FindComponent(std::string_view name) const;
    AssetFactory FindAsset(std::string_view name) const;
    const std::map<std::string_view, const ComponentType*>& Components() const { return m_Components; }

private:
    template <class T>
    void AddOne() {
        if constexpr (std::derived_from<T, Component>) {
            AddComponent(kComponentType<T>);
        } else {
            // Whatever is not a component is taken as an asset, so it must derive from `DataAsset`
            // and have a default constructor.
            AddAsset(kTypeName<T>, [] { return std::unique_ptr<DataAsset>(new T); });
        }
    }

    void AddComponent(const ComponentType& type);
    void AddAsset(std::string_view name, AssetFactory factory);

    // The keys do not own their text, so it must outlive the registry.
    std::map<std::string_view, const ComponentType*> m_Components;
    std::map<std::string_view, AssetFactory> m_Assets;
};

}  // namespace brindlemar
