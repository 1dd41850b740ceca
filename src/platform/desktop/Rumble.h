#pragma once

#include <SDL.h>

#include "platform/Platform.h"

namespace brindlemar {

/// Haptics as the rumble of whichever controllers are plugged in.
class Rumble {
public:
    Rumble();

    /// Follows controllers as they come and go.
    void Notice(const SDL_Event& event);
    void Play(Haptic strength);

private:
    /// SDL closes the ones that remain when it shuts down.
    std::vector<SDL_Joystick*> m_Controllers;
};

}  // namespace brindlemar
