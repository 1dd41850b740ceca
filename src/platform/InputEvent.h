#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace brindlemar {

/// Something the player or the system did. Mouse and touch both arrive as the one pointer.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        Text,
        FocusLost,
        FocusGained,
        Suspended,
        Resumed,
        Quit,
    };

    Kind kind;
    /// The pointer in window pixels from the top left; for `Wheel`, the notches turned (y up).
    glm::vec2 position;
    /// The name of the key ("A", "Space", "F1", "Backspace", "Return"), or the UTF-8 text typed.
    std::string text;
};

}  // namespace brindlemar
