/*
 * Follows one pointer from press to release and decides whether it becomes a tap or a drag. Route
 * handles press, hold and release in that order, so a press and a release within one frame can
 * still make a tap. Starting a drag lifts the pressed control, so letting go no longer taps it.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"

namespace brindlemar {
namespace {

/// In design pixels: a finger never holds quite still.
constexpr float kDragThreshold = 20;

/// The innermost usable scroll view around an object that would follow this move; with no move, any.
ScrollView* ScrollViewAround(const SceneObject* object, Vec2 move = {}) {
    for (; object; object = object->Parent()) {
        ScrollView* view = object->Get<ScrollView>();
        if (view && view->IsUsable() && view->Follows(move)) return view;
    }
    return nullptr;
}

SceneObject* ObjectAt(Vec2 point) {
    const Widget* widget = Pointer::WidgetAt(point);
    return widget ? &widget->Object() : nullptr;
}

}  // namespace

void PointerRouter::Route(const InputFrame& input) {
    if (input.wasPressed) Press(input.pointer);
    if (input.isHeld || input.wasReleased) Hold(input.pointer);
    if (input.wasReleased) Release(input.pointer);
    if (input.wheel == 0) return;
    if (ScrollView* view = ScrollViewAround(ObjectAt(input.pointer))) view->TurnWheel(input.wheel);
}

void PointerRouter::Press(Vec2 point) {
    m_PressPoint = point;
    m_Touched = ObjectAt(point);
    // Catch halts a coasting view; if that was moving fast, the press just stops it and no control
    // becomes pressed.
    if (ScrollView* view = ScrollViewAround(m_Touched); view && view->Catch()) return;
    Control* control = m_Touched ? m_Touched->GetAbove<Control>() : nullptr;
    if (control && control->IsUsable()) SetPressed(control);
}

void PointerRouter::Hold(Vec2 point) {
    if (m_Touched && !m_Dragged && glm::distance(point, m_PressPoint) > kDragThreshold) {
        m_Dragged = ScrollViewAround(m_Touched, point - m_PressPoint);
        if (m_Dragged) {
            SetPressed(nullptr);
            // The grip starts at the threshold: with the pointer 30 away from the press, the
            // content moves by 10 instead of jumping by 30.
            m_Dragged->BeginDrag(m_PressPoint + glm::normalize(point - m_PressPoint) * kDragThreshold);
        }
    }
    if (m_Dragged) m_Dragged->Drag(point);
}

void PointerRouter::Release(Vec2 point) {
    m_Touched = nullptr;
    if (ScrollView* view = std::exchange(m_Dragged, nullptr)) view->EndDrag();

    // The press is cleared before OnTap runs, and the tap counts only if the same control is still
    // usable and under the pointer.
    Control* control = m_Pressed;
    SetPressed(nullptr);
    if (control && control->IsUsable() && Pointer::ControlAt(point) == control) control->OnTap();
}

void PointerRouter::SetPressed(Control* control) {
    if (m_Pressed) m_Pressed->OnPressedChanged(false);
    m_Pressed = control;
    if (m_Pressed) m_Pressed->OnPressedChanged(true);
}

}  // namespace brindlemar
