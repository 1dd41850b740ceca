#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

namespace brindlemar {
namespace {

void Gather(const SceneObject& object, std::vector<Screen*>& screens) {
    if (Screen* screen = Screen::RootedAt(object); screen && screen->IsLive()) screens.push_back(screen);
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Gather(*child, screens);
    }
}

}  // namespace

void Screen::Describe(Fields& fields) {
    fields("order", m_Order);
    // Its subtree is laid out from the corner of the viewport, which the other screen's box would carry off.
    const SceneObject* parent = Object().Parent();
    fields.Check("Screen", !parent || !parent->GetAbove<Screen>(), "must not be inside another screen");
}

std::vector<Screen*> Screen::InDrawOrder() {
    std::vector<Screen*> screens;
    Gather(Scenes::Root(), screens);
    std::ranges::stable_sort(screens, {}, &Screen::Order);
    return screens;
}

// Asked of every object in every frame, hence no dynamic cast.
Screen* Screen::RootedAt(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (&component->Type() == &kComponentType<Screen>) return static_cast<Screen*>(component.get());
    }
    return nullptr;
}

}  // namespace brindlemar
