#include "engine/content/Template.h"

#include "engine/content/Blueprint.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace brindlemar {

SceneObject& UntypedTemplate::SpawnObject(const Vec3* position, SceneObject* parent) const {
    if (!m_Blueprint) Log::Fatal("An empty template was copied.");
    if (!parent) parent = &Scenes::Root();
    std::unique_ptr<SceneObject> copy = m_Blueprint->Build();
    if (!position) return parent->AddChild(std::move(copy));

    // Joining a parent moves an anchored widget, so the copy joins asleep and is put in place before it wakes.
    const bool isActive = copy->IsActive();
    copy->SetActive(false);
    SceneObject& object = parent->AddChild(std::move(copy));
    object.SetPosition(*position);
    object.SetActive(isActive);
    return object;
}

SceneObject& UntypedTemplate::Prototype() const {
    if (!m_Blueprint) Log::Fatal("An empty template was read.");
    return m_Blueprint->Prototype();
}

}  // namespace brindlemar
