#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/SceneObject.h"

namespace brindlemar {
namespace {

/// The child indices that lead from the root to the object, which compare as scene order does.
std::vector<std::ptrdiff_t> RouteTo(const SceneObject& object) {
    if (!object.Parent()) return {};
    const auto& siblings = object.Parent()->Children();
    std::vector<std::ptrdiff_t> route = RouteTo(*object.Parent());
    route.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get) - siblings.begin());
    return route;
}

}  // namespace

void Screen::Describe(Fields& fields) {
    fields("order", m_Order);
    // Its subtree is laid out from the corner of the viewport, which the other screen's box would carry off.
    const SceneObject* parent = Object().Parent();
    fields.Check("Screen", !parent || !parent->GetAbove<Screen>(), "must not be inside another screen");
}

void Screen::OnActivate() {
    LiveList<Screen>::Enter(*this);
}

void Screen::OnDeactivate() {
    LiveList<Screen>::Leave(*this);
}

std::vector<Screen*> Screen::InDrawOrder() {
    std::vector<Screen*> screens = LiveList<Screen>::All();
    std::ranges::sort(screens, {},
                      [](const Screen* screen) { return std::pair(screen->Order(), RouteTo(screen->Object())); });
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
