#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layer.h"

namespace brindlemar {

/// A named place in the scene that owns its components and its children.
class SceneObject : public Trackable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) { m_Layer = layer; }

    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Wakes, activates or deactivates the components of the whole subtree before it returns, parents first.
    void SetActive(bool active);

    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return m_IsDoomed; }
    /// Makes this a top-level object that scene loads leave alone.
    void KeepAcrossScenes();

    SceneObject* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    SceneObject& AddChild(std::string name);
    /// Becomes the last child of `parent`, or of the scene when there is none. The local transform is kept.
    void SetParent(SceneObject* parent);
    /// Earlier siblings are drawn behind later ones.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name.
    SceneObject* Find(std::string_view name) const;

    /// Visits this object and its descendants in scene order. The visitor must leave the hierarchy as it is.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : m_Children) child->Visit(visitor);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component& Add(const ComponentType& type);

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(kComponentType<T>));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !m_Parent ? found : m_Parent->GetAbove<T>();
    }

    /// On this object and all its descendants, active or not.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> found;
        Visit([&found](const SceneObject& object) {
            for (const auto& component : object.m_Components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    Vec3 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec3 position);
    /// In degrees about x, y and z.
    Vec3 LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(Vec3 degrees);
    /// The local rotation about the view axis, anticlockwise.
    float Angle() const { return m_Rotation.z; }
    void SetAngle(float degrees) { SetLocalRotation({0, 0, degrees}); }
    Vec3 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return ToWorld().origin; }
    void SetPosition(Vec3 position);
    const Affine& ToWorld() const;

    /// Lets whatever arranges this object's children know that one came, left, moved up or was switched on or off.
    Event<> onChildrenChanged;

private:
    friend class Scene;

    std::unique_ptr<SceneObject> Detach();
    void FollowParentActivation();
    void SpreadActivation();
    void NotifyComponents();
    void InvalidateWorld();

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    Layer m_Layer;
    Vec3 m_Position;
    Vec3 m_Rotation;
    Vec3 m_Scale{1};
    mutable Affine m_ToWorld;
    mutable bool m_IsWorldStale = true;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDoomed = false;
    bool m_IsKeptAcrossScenes = false;
};

}  // namespace brindlemar
