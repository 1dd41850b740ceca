/*
 * Keeps a list of open controllers, fed by SDL's device events through `Notice`, and sends each
 * pulse from `Play` to all of them.
 */
#include "platform/desktop/Rumble.h"

namespace brindlemar {
namespace {

struct Pulse {
    Uint16 lowMotor, highMotor;
    Uint32 milliseconds;
};

Pulse PulseOf(Haptic strength) {
    switch (strength) {
        case Haptic::Light: return {0, 0x5000, 30};
        case Haptic::Medium: return {0x6000, 0x8000, 60};
        default: return {0xFFFF, 0xC000, 120};
    }
}

}  // namespace

Rumble::Rumble() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Notice(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED) {
        // `which` is a device index here but an instance id on removal, hence the two ways to find
        // the controller.
        if (SDL_Joystick* controller = SDL_JoystickOpen(event.jdevice.which)) m_Controllers.push_back(controller);
    } else if (event.type == SDL_JOYDEVICEREMOVED) {
        SDL_Joystick* controller = SDL_JoystickFromInstanceID(event.jdevice.which);
        // One that never opened is not in the list, so it is not closed either.
        if (std::erase(m_Controllers, controller) > 0) SDL_JoystickClose(controller);
    }
}

void Rumble::Play(Haptic strength) {
    const Pulse pulse = PulseOf(strength);
    for (SDL_Joystick* controller : m_Controllers) {
        SDL_JoystickRumble(controller, pulse.lowMotor, pulse.highMotor, pulse.milliseconds);
    }
}

}  // namespace brindlemar
