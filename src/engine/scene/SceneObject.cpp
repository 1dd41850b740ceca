/*
 * Maintains the object tree: ownership, activation, component hooks and cached world transforms. A
 * change of activation runs in two passes, first setting the flags of the whole subtree and then
 * telling the components, so a hook sees settled flags around it. Moving an object goes through
 * Detach and AddChild. Transforms are computed on demand, and setters only mark them stale.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/math/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Search.h"

namespace brindlemar {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (m_IsActive == active) return;
    m_IsActive = active;
    if (m_Parent) m_Parent->onChildrenChanged.Raise();
    FollowParentActivation();
}

void SceneObject::FollowParentActivation() {
    // Nothing changes, for example, when an object is switched on below an inactive parent, so no
    // hook is called.
    if (m_IsActiveInHierarchy == (m_IsActive && m_Parent && m_Parent->m_IsActiveInHierarchy)) return;
    SpreadActivation();
    NotifyComponents();
}

void SceneObject::SpreadActivation() {
    m_IsActiveInHierarchy = m_IsActive && m_Parent->m_IsActiveInHierarchy;
    for (const auto& child : m_Children) {
        // A child that is itself inactive is already inactive in the hierarchy, and so is
        // everything below it.
        if (child->m_IsActive) child->SpreadActivation();
    }
}

// Hooks may add components and move children about, hence the index and the copy.
void SceneObject::NotifyComponents() {
    for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->FollowActivation();

    std::vector<SceneObject*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.push_back(child.get());
    for (SceneObject* child : children) {
        if (child->m_IsActive) child->NotifyComponents();
    }
}

void SceneObject::Destroy() {
    // The flag lets an object enter the doomed list only once, however often it is destroyed.
    if (!std::exchange(m_IsDoomed, true)) Engine::Current().GetScene().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
    m_IsKeptAcrossScenes = true;
    SetParent(nullptr);
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject& added = *m_Children.emplace_back(std::move(child));
    added.m_Parent = this;
    // A world transform cached under a former parent no longer holds.
    added.InvalidateWorld();
    onChildrenChanged.Raise();
    // Comes last, so that hooks find the object already in its new place.
    added.FollowParentActivation();
    return added;
}

SceneObject& SceneObject::AddChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    // Activation is left as it was. When an object moves between two active parents, AddChild then
    // finds no difference and its components get no hooks.
    std::exchange(m_Parent, nullptr)->onChildrenChanged.Raise();
    return self;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!parent) parent = &Engine::Current().GetScene().Root();
    // Under the same parent nothing happens, so the object keeps its place among its siblings.
    if (parent != m_Parent) parent->AddChild(Detach());
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject& parent = *m_Parent;
    std::unique_ptr<SceneObject> self = Detach();
    // The parent is put back by hand because neither activation nor the world transform changes.
    m_Parent = &parent;
    auto& siblings = parent.m_Children;
    // The index counts the siblings without this object: moving A to 1 in A, B, C leaves B, C and
    // then gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
    parent.onChildrenChanged.Raise();
}

SceneObject* SceneObject::Find(std::string_view name) const {
    return NearestBelow(*this, [name](const SceneObject& object) { return object.m_Name == name; });
}

Component& SceneObject::Add(const ComponentType& type) {
    Component& added = *m_Components.emplace_back(type.create());
    // Both pointers are set after construction, so a component's constructor cannot use Object()
    // or Type(); they must be set before waking.
    added.m_Object = this;
    added.m_Type = &type;
    added.FollowActivation();
    return added;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_Position = position;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(Vec3 degrees) {
    m_Rotation = degrees;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
    // Below an unrotated, unscaled parent at x = 10, a world x of 12 becomes a local x of 2.
    SetLocalPosition(m_Parent ? m_Parent->ToWorld().Inverse().Point(position) : position);
}

const Affine& SceneObject::ToWorld() const {
    if (m_IsWorldStale) {
        const Affine local = Affine::From(m_Position, m_Rotation, m_Scale);
        // Asking the parent first refreshes stale ancestors too, so a fresh object never sits
        // below a stale one. InvalidateWorld relies on this when it stops early.
        m_ToWorld = m_Parent ? m_Parent->ToWorld() * local : local;
        m_IsWorldStale = false;
    }
    return m_ToWorld;
}

// Everything below a stale object is stale already.
void SceneObject::InvalidateWorld() {
    if (std::exchange(m_IsWorldStale, true)) return;
    for (const auto& child : m_Children) child->InvalidateWorld();
}

}  // namespace brindlemar
