#pragma once

#include "engine/content/Names.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {

/// The first component of that class in the scene, active or not; warns when there are several.
Component* FindSingleton(std::string_view typeName);

/// Base of the managers and screens of which a scene holds one. It is found on first use, awake or not, so managers
/// may reach one another while they wake, in any order.
template <class T>
class SingletonMB : public Component {
public:
    /// Empty when the scene has none.
    static Handle<T> Instance() {
        if (!s_Instance) s_Instance = static_cast<T*>(FindSingleton(kTypeName<T>));
        return s_Instance;
    }

    static void SetActive(bool active) { Instance()->Object().SetActive(active); }

protected:
    virtual void OnDestroySpecific() {}

private:
    void OnDestroy() final { OnDestroySpecific(); }

    static inline Handle<T> s_Instance;
};

}  // namespace brindlemar
