#pragma once

#include "engine/scene/SceneObject.h"

namespace brindlemar {

class Blueprint;

/// The object's `T` component, or the object itself when that is what is asked for.
template <class T>
T* PartOf(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return &object;
    } else {
        return object.Get<T>();
    }
}

template <class T>
bool HasPart(SceneObject& object) {
    return PartOf<T>(object) != nullptr;
}

/// The part of `Template` that does not depend on its type.
class UntypedTemplate {
public:
    explicit operator bool() const { return m_Blueprint != nullptr; }
    bool operator==(const UntypedTemplate&) const = default;

protected:
    SceneObject& SpawnObject(const Vec3* position, SceneObject* parent) const;
    SceneObject& Prototype() const;

    Blueprint* m_Blueprint = nullptr;
};

/// An authored object with a `T` at its root, from which copies are made. A copy wakes before `Spawn` returns.
template <class T>
class Template : public UntypedTemplate {
public:
    Template() = default;
    explicit Template(Blueprint& blueprint) { m_Blueprint = &blueprint; }

    /// With its authored local transform, under `parent` or at the top of the scene.
    T* Spawn(SceneObject* parent = nullptr) const { return PartOf<T>(SpawnObject(nullptr, parent)); }

    /// At a position in the world.
    T* SpawnAt(Vec3 position, SceneObject* parent = nullptr) const { return PartOf<T>(SpawnObject(&position, parent)); }

    /// Reads the authored values without making a copy, from one that never wakes.
    const T* operator->() const { return PartOf<T>(Prototype()); }
};

}  // namespace brindlemar
