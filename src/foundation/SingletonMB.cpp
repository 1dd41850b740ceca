/*
 * Looks up a component by type name for SingletonMB.
 */
#include "foundation/SingletonMB.h"

#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace brindlemar {

Component* FindSingleton(std::string_view typeName) {
    const std::vector<Component*> found = Scenes::FindByType(typeName);
    if (found.size() > 1) Log::Warning("There is more than one manager of this type in this scene : {}", typeName);
    // After a null result, Instance searches again on its next call.
    return found.empty() ? nullptr : found.front();
}

}  // namespace brindlemar
