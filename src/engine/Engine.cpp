/*
 * Boots, steps and tears down one game at a time, reachable through a single global pointer. Step
 * fixes the order of a frame: clock, platform events, pointer routing, scene hooks and routines,
 * layout, then preferences. Drawing is separate and advances nothing here.
 */
#include "engine/Engine.h"

#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/LayoutQueue.h"
#include "engine/widgets/PointerRouter.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/store/Preferences.h"

namespace brindlemar {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(Platform& platform, std::unique_ptr<Content> content, std::uint64_t seed)
    : m_Platform(platform),
      m_Content(std::move(content)),
      m_Scheduler(std::make_unique<Scheduler>()),
      m_Scene(std::make_unique<Scene>()),
      m_Generator(seed),
      m_Viewport(ViewportFit::Of(platform.WindowPixels())) {
    if (currentEngine) Log::Fatal("Only one engine can run at a time.");
    // Set after the members are built, so their constructors can't use Engine::Current.
    currentEngine = this;
}

// Listeners to onQuit still find the scene whole. Shared instances go last, newest first, and the
// global pointer is cleared after them so that their destructors can still reach the engine.
Engine::~Engine() {
    onQuit.Raise();
    m_Scene->DestroyEverything();
    m_Scheduler->FreeFinished();
    m_Content.reset();
    while (!m_SharedInOrderMade.empty()) m_SharedInOrderMade.pop_back();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) Log::Fatal("No engine is running.");
    return *currentEngine;
}

void Engine::Step(float seconds) {
    m_Clock.Tick(seconds);
    ReadPlatform();
    Shared<PointerRouter>().Route(m_Input.Frame());
    m_Scene->StartNewcomers();
    m_Scene->RunFrameHooks();
    m_Scheduler->ResumeDue(m_Clock);
    m_Scene->RunLateHooks();
    m_Scheduler->ResumeAtEndOfFrame();
    m_Scene->Settle();
    Shared<LayoutQueue>().Settle();
    m_Platform.GetPreferences().EndFrame();
    m_Scheduler->FreeFinished();
}

void Engine::Draw() {
    Shared<Renderer>().DrawFrame();
}

void Engine::ReadPlatform() {
    // Refitting comes before BeginFrame, which maps pointer positions with the new viewport.
    if (m_Platform.WindowPixels() != m_Viewport.windowPixels) {
        m_Viewport = ViewportFit::Of(m_Platform.WindowPixels());
        Shared<LayoutQueue>().FollowViewport();
        onViewportChanged.Raise();
    }
    for (InputEvent& event : m_Platform.PollEvents()) {
        using enum InputEvent::Kind;
        if (event.kind == Quit) m_IsQuitRequested = true;
        if (event.kind == FocusGained || event.kind == FocusLost) onFocusChanged.Raise(event.kind == FocusGained);
        if (event.kind == Suspended || event.kind == Resumed) onSuspendedChanged.Raise(event.kind == Suspended);
        // Moves the event away, so it must stay the last use in the loop.
        m_Input.Push(std::move(event));
    }
    m_Input.BeginFrame(m_Viewport);
}

// The count belongs to the process, so a type keeps its index when another engine is booted.
std::size_t Engine::NextSharedIndex() {
    static std::size_t count = 0;
    return count++;
}

void Engine::Share(std::size_t index, std::shared_ptr<void> instance) {
    // Leaves null gaps for types not made yet: index 4 in an empty list gives five entries.
    // Ownership lies in the other list, where whatever an instance's constructor requested comes
    // earlier and so is destroyed later.
    if (index >= m_Shared.size()) m_Shared.resize(index + 1);
    m_Shared[index] = instance.get();
    m_SharedInOrderMade.push_back(std::move(instance));
}

}  // namespace brindlemar
