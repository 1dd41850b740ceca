/*
 * Runs the life of components from their first start to their destruction. A component that comes
 * alive is enlisted: it waits among the newcomers for OnStart, then joins the hooked list if its
 * class has a frame or late hook. Destructions and loads are only recorded when asked for, and
 * Settle carries them out. The lists hold handles, so entries whose target has died read as null.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"

namespace brindlemar {

Scene::Scene() {
    // The root has no parent to take its activation from, so it is switched on by hand.
    m_Root.m_IsActiveInHierarchy = true;
}

void Scene::Enlist(Component& component) {
    if (component.m_HasStarted) {
        Hook(component);
    } else {
        m_Newcomers.emplace_back(&component);
    }
}

void Scene::Hook(Component& component) {
    const bool hasHook = component.Type().hasFrameHook || component.Type().hasLateHook;
    // The flag keeps a component from being listed twice, and so called twice a frame, when it is
    // switched off and on again.
    if (hasHook && !std::exchange(component.m_IsHooked, true)) m_Hooked.emplace_back(&component);
}

void Scene::StartNewcomers() {
    // OnStart may bring more components alive, which lengthens the list, so the loop uses an index
    // and reads the size afresh.
    for (std::size_t i = 0; i < m_Newcomers.size(); ++i) {
        Component* component = m_Newcomers[i];
        // One that was switched off before its turn is dropped unstarted; it enlists again when it
        // next comes alive.
        if (!component || !component->m_IsLive || std::exchange(component->m_HasStarted, true)) continue;
        Hook(*component);
        component->OnStart();
    }
    m_Newcomers.clear();
}

void Scene::RunFrameHooks() {
    // Components that are no longer live leave the list here, and clearing their flag lets Hook
    // add them again later.
    std::erase_if(m_Hooked, [](Component* component) {
        if (component) component->m_IsHooked = component->m_IsLive;
        return !component || !component->m_IsHooked;
    });
    // The count is taken first, so a component hooked during this pass waits for the next one.
    for (std::size_t i = 0, count = m_Hooked.size(); i < count; ++i) {
        Component& component = *m_Hooked[i];
        if (component.m_IsLive && component.Type().hasFrameHook) component.OnFrame();
    }
}

void Scene::RunLateHooks() {
    for (std::size_t i = 0, count = m_Hooked.size(); i < count; ++i) {
        Component& component = *m_Hooked[i];
        if (component.m_IsLive && component.Type().hasLateHook) component.OnLateFrame();
    }
}

void Scene::Settle() {
    while (!m_Doomed.empty() || m_RequestedLoad || !m_Newcomers.empty()) {
        DestroyDoomed();
        if (m_RequestedLoad) {
            // The request is cleared before loading, so one made by a hook during the load is kept
            // for the next turn.
            Load(*std::exchange(m_RequestedLoad, std::nullopt));
        } else {
            StartNewcomers();
        }
    }
}

// A whole batch says its goodbyes before any of it is freed, so those hooks can still reach one another.
void Scene::DestroyDoomed() {
    while (!m_Doomed.empty()) {
        // Hooks may doom more objects meanwhile; those go into the emptied list and form the next
        // batch.
        const std::vector<Handle<SceneObject>> batch = std::exchange(m_Doomed, {});
        std::vector<Component*> components;
        for (SceneObject* object : batch) {
            if (!object) continue;
            // Deactivating first makes OnDeactivate run before OnDestroy.
            object->SetActive(false);
            object->Visit([&components](SceneObject& part) {
                for (const auto& component : part.m_Components) components.push_back(component.get());
            });
        }
        for (Component* component : components) component->Retire();
        for (SceneObject* object : batch) {
            // The returned owner is discarded, which frees the subtree. A doomed descendant later
            // in the batch then reads as null.
            if (object) object->Detach();
        }
    }
}

void Scene::Load(std::string name) {
    Blueprint& blueprint = Engine::Current().GetContent().SceneBlueprint(name);
    for (const auto& object : m_Root.Children()) {
        if (!object->m_IsKeptAcrossScenes) object->Destroy();
    }
    DestroyDoomed();
    m_Name = std::move(name);
    // Building comes after the old objects are gone, and the name is already set when the new
    // components wake.
    m_Root.AddChild(blueprint.Build());
}

void Scene::DestroyEverything() {
    while (!m_Root.Children().empty()) {
        for (const auto& object : m_Root.Children()) object->Destroy();
        DestroyDoomed();
    }
}

void Scenes::Load(std::string name) {
    Engine::Current().GetScene().RequestLoad(std::move(name));
}

SceneObject& Scenes::Root() {
    return Engine::Current().GetScene().Root();
}

std::vector<Component*> Scenes::FindByType(std::string_view typeName) {
    std::vector<Component*> found;
    Root().Visit([&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->Type().name == typeName) found.push_back(component.get());
        }
    });
    return found;
}

}  // namespace brindlemar
