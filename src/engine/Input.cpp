/*
 * Queues platform events and folds them into one InputFrame per engine frame, which the free
 * functions read from the running engine.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace brindlemar {

void InputQueue::BeginFrame(const ViewportFit& viewport) {
    // Only the position and the held state carry over; presses, wheel, keys and text start empty.
    m_Frame = {.pointer = m_Frame.pointer, .isHeld = m_Frame.isHeld};
    // Moves ahead of a press are taken in the same frame; whatever follows it waits.
    while (!m_Waiting.empty() && !m_Frame.wasPressed && !m_Frame.wasReleased) {
        Apply(m_Waiting.front(), viewport);
        m_Waiting.pop_front();
    }
}

void InputQueue::Apply(const InputEvent& event, const ViewportFit& viewport) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        case PointerDown:
        // Falls through so that a press or release also sets the pointer to its own position.
        case PointerUp: SetHeld(event.kind == PointerDown); [[fallthrough]];
        case PointerMove: m_Frame.pointer = viewport.ToScreen(event.position); break;
        // Losing focus while holding counts as a release.
        case FocusLost: SetHeld(false); break;
        case Wheel: m_Frame.wheel += event.position.y; break;
        case KeyDown: m_Frame.keys.push_back(event.text); break;
        case Text: m_Frame.typed += event.text; break;
        default: break;
    }
}

// A second down while held is no new press, so it doesn't end the frame's share.
void InputQueue::SetHeld(bool isHeld) {
    m_Frame.wasPressed = isHeld && !m_Frame.isHeld;
    m_Frame.wasReleased = !isHeld && m_Frame.isHeld;
    m_Frame.isHeld = isHeld;
}

namespace Input {

const InputFrame& Frame() {
    return Engine::Current().GetInput();
}

Vec2 PointerPosition() {
    return Frame().pointer;
}

bool WasPointerPressed() {
    return Frame().wasPressed;
}

bool IsPointerHeld() {
    return Frame().isHeld;
}

bool WasPointerReleased() {
    return Frame().wasReleased;
}

bool WasKeyPressed(std::string_view name) {
    return std::ranges::count(Frame().keys, name) > 0;
}

}  // namespace Input
}  // namespace brindlemar
