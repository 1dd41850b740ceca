#pragma once

#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Viewport.h"
#include "engine/math/Generator.h"
#include "engine/routine/Event.h"

namespace brindlemar {

class Content;
class Platform;
class Scene;
class Scheduler;

/// One running game: it owns the scene, the content and the clocks, and plays frames. At most one exists at a time,
/// and it takes all its state with it, so a process can shut the game down and boot it again.
class Engine {
public:
    Engine(Platform& platform, std::unique_ptr<Content> content, std::uint64_t seed);
    ~Engine();

    static Engine& Current();

    /// The one `T` of this engine, made on first use: for what must outlive a scene but not the game.
    template <class T>
    T& Shared() {
        static const std::size_t index = NextSharedIndex();
        if (index >= m_Shared.size() || !m_Shared[index]) Share(index, std::make_shared<T>());
        return *static_cast<T*>(m_Shared[index]);
    }

    /// Plays one frame that took `seconds`, up to but not including the drawing.
    void Step(float seconds);
    /// Shows the scene as it stands. A frame plays the same whether or not it is drawn.
    void Draw();

    bool IsQuitRequested() const { return m_IsQuitRequested; }

    Platform& GetPlatform() { return m_Platform; }
    Content& GetContent() { return *m_Content; }
    Scene& GetScene() { return *m_Scene; }
    Scheduler& GetScheduler() { return *m_Scheduler; }
    Generator& GetGenerator() { return m_Generator; }
    FrameClock& Clock() { return m_Clock; }
    const InputFrame& GetInput() const { return m_Input.Frame(); }
    const ViewportFit& GetViewport() const { return m_Viewport; }

    /// True when the player comes back to the game, false when they leave it.
    Event<bool> onFocusChanged;
    Event<bool> onSuspendedChanged;
    Event<> onViewportChanged;
    Event<> onQuit;

private:
    static std::size_t NextSharedIndex();
    void Share(std::size_t index, std::shared_ptr<void> instance);
    void ReadPlatform();

    Platform& m_Platform;
    std::unique_ptr<Content> m_Content;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<Scene> m_Scene;
    Generator m_Generator;
    FrameClock m_Clock;
    InputQueue m_Input;
    ViewportFit m_Viewport;
    bool m_IsQuitRequested = false;
    std::vector<void*> m_Shared;
    std::vector<std::shared_ptr<void>> m_SharedInOrderMade;
};

}  // namespace brindlemar
