#include "engine/content/Template.h"

#include "engine/content/Blueprint.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace brindlemar {

SceneObject& UntypedTemplate::SpawnObject(const Vec3* position, SceneObject* parent) const {
    if (!m_Blueprint) Log::Fatal("An empty template was copied.");
    if (!parent) parent = &Scenes::Root();
    std::unique_ptr<SceneObject> copy = m_Blueprint->Build();
    if (position) copy->SetLocalPosition(parent->ToWorld().Inverse().Point(*position));
    return parent->AddChild(std::move(copy));
}

SceneObject& UntypedTemplate::Prototype() const {
    if (!m_Blueprint) Log::Fatal("An empty template was read.");
    return m_Blueprint->Prototype();
}

}  // namespace brindlemar
