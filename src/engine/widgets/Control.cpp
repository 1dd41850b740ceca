/*
 * Works out whether a control may answer the pointer at this moment. Its own flag, the fade groups
 * around it, a timer in real time and the animations above it all have a say. The answer is
 * computed on each call, so nothing has to be reset when a timer runs out or an animation ends.
 */
#include "engine/widgets/Control.h"

#include "engine/Time.h"
#include "engine/animation/Puppet.h"
#include "engine/content/Fields.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Theme.h"

namespace brindlemar {

void Control::Describe(Fields& fields) {
    fields("interactable", m_IsInteractable);
}

bool Control::TakesPointer() const {
    const Image* face = Object().Get<Image>();
    return !face || face->TakesPointer();
}

bool Control::IsUsable() const {
    // Starts at the control's own object, so a fade group beside it counts too.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<FadeGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return IsLive() && m_IsInteractable && !IsHoldingOffTaps();
}

bool Control::IsHoldingOffTaps() const {
    return IsWaitingOutHoldOff() || IsBeingPlaced();
}

bool Control::IsWaitingOutHoldOff() const {
    return Time::RealNow() < m_HeldOffUntil;
}

bool Control::IsBeingPlaced() const {
    // Where its middle is drawn, each animation above it moving the drawing in the space of the object it is on.
    const Vec3 middle = Object().ToWorld().Point(Vec3(Area().Center(), 0));
    Vec3 drawn = middle;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* puppet = object->Get<Puppet>();
        if (!puppet || !puppet->IsLive()) continue;
        const Affine frame = object->ToWorld();
        // Goes into the object's space, applies the displacement there and returns to the world.
        // The innermost animation comes first, as outer ones move what it has already moved.
        drawn = frame.Point(puppet->WidgetDisplacement().Point(frame.Inverse().Point(drawn)));
    }
    // Small shifts do not matter: a box 100 wide with a central pivot stays usable when drawn 30
    // to the side, but not at 60.
    return drawn != middle && !Area().Contains(Vec2(Object().ToWorld().Inverse().Point(drawn)));
}

void Control::HoldOffTaps() {
    // A further call starts the moment anew.
    m_HeldOffUntil = Time::RealNow() + Skin::Current().theme.tapHoldOff;
}

}  // namespace brindlemar
