#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "platform/InputEvent.h"

namespace brindlemar {

struct ViewportFit;

/// What the pointer and the keyboard did in this frame.
struct InputFrame {
    Vec2 pointer;
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    float wheel = 0;
    std::vector<std::string> keys;
    std::string typed;
};

/// Deals the platform's events out over frames. A press or a release ends its frame's share, so that even the
/// quickest tap is seen as a press in one frame and a release in a later one, each at its own place.
class InputQueue {
public:
    void Push(InputEvent event) { m_Waiting.push_back(std::move(event)); }
    void BeginFrame(const ViewportFit& viewport);
    const InputFrame& Frame() const { return m_Frame; }

private:
    void Apply(const InputEvent& event, const ViewportFit& viewport);
    void SetHeld(bool isHeld);

    std::deque<InputEvent> m_Waiting;
    InputFrame m_Frame;
};

namespace Input {

const InputFrame& Frame();

/// In design pixels from the bottom left.
Vec2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
bool WasPointerReleased();
bool WasKeyPressed(std::string_view name);

}  // namespace Input
}  // namespace brindlemar
