#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace brindlemar {

/// Owns every object, calls their components' hooks, and carries out at the end of a frame the destructions and the
/// scene load that were asked for during it.
class Scene {
public:
    Scene();

    SceneObject& Root() { return m_Root; }
    /// The scene loaded last.
    const std::string& Name() const { return m_Name; }

    void RequestLoad(std::string name) { m_RequestedLoad = std::move(name); }

    void StartNewcomers();
    void RunFrameHooks();
    void RunLateHooks();
    /// Destroys, loads and starts until nothing is pending, so that nothing is ever drawn before it has started.
    void Settle();
    void DestroyEverything();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Hook(Component& component);
    void Doom(SceneObject& object) { m_Doomed.push_back(&object); }
    void DestroyDoomed();
    void Load(std::string name);

    SceneObject m_Root{""};
    std::string m_Name;
    std::optional<std::string> m_RequestedLoad;
    std::vector<Handle<Component>> m_Newcomers;
    std::vector<Handle<Component>> m_Hooked;
    std::vector<Handle<SceneObject>> m_Doomed;
};

namespace Scenes {

/// Replaces the scene with content/scenes/<name>.yaml at the end of the frame.
void Load(std::string name);

SceneObject& Root();

/// Every component of exactly that class, active or not, in scene order.
std::vector<Component*> FindByType(std::string_view typeName);

}  // namespace Scenes
}  // namespace brindlemar
