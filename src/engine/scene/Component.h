#pragma once

#include <string_view>
#include <vector>

#include "engine/routine/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"

namespace brindlemar {

class Component;
class Fields;
class SceneObject;

/// What the engine knows about a component class; see `kComponentType`.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    bool hasFrameHook;
    bool hasLateHook;
    bool isDrawable;
};

/// One behaviour of a scene object. It is live while it is enabled and its object is active in the hierarchy.
class Component : public Trackable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *m_Object; }
    const ComponentType& Type() const { return *m_Type; }

    bool IsLive() const { return m_IsLive; }
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);

    /// Runs a routine to its first wait. It ends with this component or when the object is deactivated, and on an
    /// inactive object it does not start.
    RoutineHandle Run(Routine routine);
    /// For work that must finish even if the object is deactivated meanwhile.
    RoutineHandle RunToTheEnd(Routine routine);
    void StopRoutines();

    /// Subscribes a lambda, or an object and its method, for as long as this component exists.
    template <class... Args, class... Handler>
    void Listen(Event<Args...>& event, Handler... handler) {
        Keep(event.Subscribe(std::move(handler)...));
    }
    void Keep(Subscription subscription);

    /// Lists the authored fields and the button handlers.
    virtual void Describe(Fields&) {}

    /// Once, the first time the object is active; everything loaded with it exists by then, awake or not.
    virtual void OnWake() {}
    /// Once, before the first frame in which the component is live.
    virtual void OnStart() {}
    /// Each time the component becomes live.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFrame() {}
    /// After every frame hook and routine.
    virtual void OnLateFrame() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    RoutineHandle Launch(Routine routine, bool outlivesDeactivation);
    void FollowActivation();
    void Retire();

    SceneObject* m_Object = nullptr;
    const ComponentType* m_Type = nullptr;
    std::vector<Subscription> m_Subscriptions;
    bool m_IsEnabled = true;
    bool m_IsLive = false;
    bool m_HasWoken = false;
    bool m_HasStarted = false;
    bool m_HasRetired = false;
    bool m_IsHooked = false;
    bool m_HasRunRoutines = false;
};

}  // namespace brindlemar
