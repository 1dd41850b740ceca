/*
 * Keeps a component's hooks and routines in step with its enabled flag and its object's
 * activation. FollowActivation compares both with m_IsLive and calls the hooks on a change.
 * Routines pass through Launch to the scheduler, and Retire ends the component's working life
 * before it is freed.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scene.h"

namespace brindlemar {

Component::~Component() {
    StopRoutines();
}

void Component::SetEnabled(bool enabled) {
    m_IsEnabled = enabled;
    // Before waking only the flag is stored; the first activation reads it.
    if (m_HasWoken) FollowActivation();
}

RoutineHandle Component::Run(Routine routine) {
    return Launch(std::move(routine), false);
}

RoutineHandle Component::RunToTheEnd(Routine routine) {
    return Launch(std::move(routine), true);
}

RoutineHandle Component::Launch(Routine routine, bool outlivesDeactivation) {
    if (!m_Object->IsActiveInHierarchy()) return {};
    // Lets components that never ran a routine skip the scheduler, also in the destructor.
    m_HasRunRoutines = true;
    return Engine::Current().GetScheduler().Start(std::move(routine), *this, outlivesDeactivation);
}

void Component::StopRoutines() {
    if (m_HasRunRoutines) Engine::Current().GetScheduler().StopAllOf(*this);
}

void Component::Keep(Subscription subscription) {
    m_Subscriptions.push_back(std::move(subscription));
}

// Every hook may change the activation again, so each step reads it afresh.
void Component::FollowActivation() {
    if (!m_HasWoken && m_Object->IsActiveInHierarchy()) {
        // Set before the hook, so a nested call cannot wake the component twice.
        m_HasWoken = true;
        OnWake();
    }
    if (m_HasRunRoutines && !m_Object->IsActiveInHierarchy()) {
        Engine::Current().GetScheduler().StopOnDeactivation(*this);
    }
    if (m_IsLive == (m_IsEnabled && m_Object->IsActiveInHierarchy())) return;

    // Flipped before the hooks, so a nested call compares against the new state.
    m_IsLive = !m_IsLive;
    if (m_IsLive) {
        Engine::Current().GetScene().Enlist(*this);
        OnActivate();
    } else {
        OnDeactivate();
    }
}

void Component::Retire() {
    // A component can be retired twice when both its object and an ancestor are doomed; OnDestroy
    // still runs once.
    if (m_HasWoken && !std::exchange(m_HasRetired, true)) OnDestroy();
    m_Subscriptions.clear();
}

}  // namespace brindlemar
