#include "engine/widgets/Control.h"

#include "engine/Time.h"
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
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<FadeGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return IsLive() && m_IsInteractable && !IsHoldingOffTaps();
}

bool Control::IsHoldingOffTaps() const {
    return Time::RealNow() < m_HeldOffUntil;
}

void Control::HoldOffTaps() {
    m_HeldOffUntil = Time::RealNow() + Skin::Current().theme.tapHoldOff;
}

}  // namespace brindlemar
