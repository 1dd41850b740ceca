/*
 * Finds the widget under a screen point by walking object trees. WidgetAt probes the screens from
 * the last drawn backwards and stops at the first hit; if there is none, it converts the point
 * through the main camera and probes the world. ControlAt and IsOverWidget both build on that
 * answer.
 */
#include "engine/widgets/Pointer.h"

#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Control.h"

namespace brindlemar {
namespace {

/// Walks widgets in the order in which they are drawn, and keeps the last one to be drawn over a point.
class Probe {
public:
    /// With a camera the point is in the world, where depth counts before order.
    Probe(const SceneObject& top, Vec2 point, const Camera* camera) : m_Point(point), m_Camera(camera) { Search(top); }

    Widget* Found() const { return m_Found; }

private:
    void Search(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            auto* widget = component->IsLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
            // One live widget that refuses the point rules out the whole object and everything
            // below it, so this pass must finish before a widget of the object is accepted.
            if (widget && !widget->AdmitsPointer(LocalPoint(object))) return;
        }
        for (const auto& component : object.Components()) {
            auto* widget = component->IsLive() ? dynamic_cast<Widget*>(component.get()) : nullptr;
            if (widget && widget->TakesPointer() && Covers(*widget)) m_Found = widget;
        }
        for (const auto& child : object.Children()) {
            // Nested screens are left out because WidgetAt probes screens on their own.
            if (child->IsActive() && !Screen::RootedAt(*child)) Search(*child);
        }
    }

    bool Covers(const Widget& widget) const {
        const SceneObject& object = widget.Object();
        if (m_Camera && !m_Camera->Sees(object.GetLayer())) return false;
        // A greater z is farther away: after a hit at z 2, a widget at 5 is refused, while one at
        // 2 replaces it as drawn later.
        if (m_Camera && m_Found && m_Found->Object().Position().z < object.Position().z) return false;
        // An object scaled to nothing has no inverse, so the determinant is tested before
        // LocalPoint.
        return glm::determinant(object.ToWorld().basis) != 0 && widget.Area().Contains(LocalPoint(object));
    }

    Vec2 LocalPoint(const SceneObject& object) const {
        return object.ToWorld().Inverse().Point({m_Point, object.Position().z});
    }

    Vec2 m_Point;
    const Camera* m_Camera;
    Widget* m_Found = nullptr;
};

}  // namespace

Widget* Pointer::WidgetAt(Vec2 point) {
    const std::vector<Screen*> screens = Screen::InDrawOrder();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (Widget* found = Probe((*screen)->Object(), point, nullptr).Found()) return found;
    }
    const Camera* camera = Camera::Main();
    return camera ? Probe(Scenes::Root(), camera->ScreenToWorld(point), camera).Found() : nullptr;
}

Control* Pointer::ControlAt(Vec2 point) {
    const Widget* widget = WidgetAt(point);
    return widget ? widget->Object().GetAbove<Control>() : nullptr;
}

bool Pointer::IsOverWidget() {
    return WidgetAt(Input::PointerPosition()) != nullptr;
}

}  // namespace brindlemar
