/*
 * Ties the game's platform interface to SDL, with the window, sound and rumble behind it.
 * `AwaitFrame` paces and times the frames, `PollEvents` drains SDL's queue and translates it, and
 * both act on `m_IsHidden`. Only `PollEvents` changes that flag, so it must go on being called
 * while the window is hidden, or `AwaitFrame` would keep waiting for events after the window is
 * back.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <optional>
#include <thread>
#include <utility>

#include <langinfo.h>
#include <locale.h>

#include "platform/LocalTime.h"
#include "platform/desktop/Rumble.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/Window.h"

namespace brindlemar {
namespace {

using Kind = InputEvent::Kind;
using Seconds = std::chrono::duration<float>;

constexpr float kUnsyncedRate = 60;
/// A driver may promise to wait for the display and not do it. Sleeping a little less than its period keeps such a
/// driver in check and never makes an honest one miss a frame.
constexpr float kShareOfSyncedPeriod = 0.85f;

/// SDL reports the first finger on a touch screen as the left button, so the mouse stands for both.
std::optional<InputEvent> Translate(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              window.PointToPixel({event.button.x, event.button.y})};
        case SDL_MOUSEMOTION:
            return InputEvent{Kind::PointerMove, window.PointToPixel({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN:
            // Holding a key repeats it only for someone typing.
            if (event.key.repeat && !SDL_IsTextInputActive()) return std::nullopt;
            return InputEvent{Kind::KeyDown, {}, SDL_GetKeyName(event.key.keysym.sym)};
        case SDL_TEXTINPUT: return InputEvent{Kind::Text, {}, event.text.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::FocusLost};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return InputEvent{Kind::FocusGained};
            return std::nullopt;
        case SDL_QUIT: return InputEvent{Kind::Quit};
        default: return std::nullopt;
    }
}

}  // namespace

// Built in this order and destroyed in reverse, so the window is there before sound and rumble and
// outlives them.
struct DesktopPlatform::Devices {
    explicit Devices(const char* title) : window(title) {}

    Window window;
    SdlAudio audio;
    Rumble rumble;
};

SystemLocale DesktopPlatform::ReadLocale() {
    SystemLocale locale;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // The list runs in order of preference and ends with an entry that has no language, so an
    // empty list leaves the defaults.
    if (preferred && preferred->language) {
        locale.language = preferred->language;
        if (preferred->country) locale.country = preferred->country;
    }
    // A locale object of its own, so the program's global locale stays as it was. The separator
    // must be fetched before `freelocale`, as the string belongs to the locale.
    if (const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        locale.decimalSeparator = nl_langinfo_l(RADIXCHAR, numbers);
        freelocale(numbers);
    }
    return locale;
}

DesktopPlatform::DesktopPlatform(const char* title, const std::filesystem::path& dataFolder)
    : m_Preferences(dataFolder), m_Devices(std::make_unique<Devices>(title)), m_Locale(ReadLocale()) {
    // SDL 2 starts with text input on where there is no on-screen keyboard. Left on, it would make
    // `Translate` pass on the repeats of a held key before anyone is typing.
    SDL_StopTextInput();
}

// Defined here, where `Devices` is complete, since `unique_ptr` needs the full type to destroy it.
DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::SetIcon(const Bitmap& icon) {
    m_Devices->window.SetIcon(icon);
}

float DesktopPlatform::AwaitFrame() {
    if (m_IsHidden) {
        // Given null, SDL waits but leaves the event in the queue for `PollEvents`. Moving
        // `m_LastFrame` on then keeps the hidden time out of the next frame's seconds.
        SDL_WaitEvent(nullptr);
        m_LastFrame = std::chrono::steady_clock::now();
        return 0;
    }
    const auto rate = static_cast<float>(m_Devices->window.SyncedRate());
    // Synced at 60 Hz the period is 0.85 / 60, about 14.2 ms of 16.7, and the display's own wait
    // makes up the rest. Unsynced it is the full 16.7 ms. If it is already over, the sleep below
    // gets a negative time and returns at once.
    const Seconds period(rate > 0 ? kShareOfSyncedPeriod / rate : 1 / kUnsyncedRate);
    std::this_thread::sleep_for(period - (std::chrono::steady_clock::now() - m_LastFrame));
    const auto now = std::chrono::steady_clock::now();
    return Seconds(now - std::exchange(m_LastFrame, now)).count();
}

std::vector<InputEvent> DesktopPlatform::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Rumble has to see the raw event, as `Translate` drops those about controllers.
        m_Devices->rumble.Notice(event);
        if (auto translated = Translate(event, m_Devices->window)) events.push_back(std::move(*translated));
    }
    // Compared once the queue is empty, so the change comes last in the batch. Hiding and showing
    // again within one batch reports nothing.
    if (m_IsHidden != m_Devices->window.IsHidden()) {
        m_IsHidden = !m_IsHidden;
        m_Devices->audio.SetPaused(m_IsHidden);
        events.push_back({m_IsHidden ? Kind::Suspended : Kind::Resumed});
    }
    return events;
}

void DesktopPlatform::SetTextEntry(bool enabled) {
    (enabled ? SDL_StartTextInput : SDL_StopTextInput)();
}

glm::ivec2 DesktopPlatform::WindowPixels() const {
    return m_Devices->window.Pixels();
}

Gpu& DesktopPlatform::GetGpu() {
    return m_Devices->window.GetGpu();
}

AudioDevice& DesktopPlatform::GetAudio() {
    return m_Devices->audio;
}

void DesktopPlatform::PlayHaptic(Haptic strength) {
    m_Devices->rumble.Play(strength);
}

LocalTime DesktopPlatform::Now() const {
    return LocalTime::FromSystemClock();
}

}  // namespace brindlemar
