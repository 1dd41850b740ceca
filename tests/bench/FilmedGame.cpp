/*
 * Plays the real game with drawing added to each step, and records what each frame cost. Playtest
 * calls PlayFrame in place of its own step, and the results pile up until they are taken.
 */
#include "bench/FilmedGame.h"

#include <ctime>
#include <thread>

#include "platform/Paths.h"
#include "run/GameManager.h"

namespace brindlemar {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

FilmedGame::FilmedGame(Playtest::Settings settings)
    : m_ReadAhead(Paths::ContentFolder()), m_Game(Filmed(std::move(settings))) {
    // Building the game has already played frames through PlayFrame, which are dropped here.
    m_Renderer.KeepPace();
    m_Frames.clear();
}

Playtest::Settings FilmedGame::Filmed(Playtest::Settings settings) {
    settings.machine.windowPixels = {1080, 1920};
    settings.machine.keepsRecord = false;
    // Bound to this object, which therefore has to stay where it is.
    settings.playFrame = std::bind_front(&FilmedGame::PlayFrame, this);
    return settings;
}

void FilmedGame::PlayFrame(Engine& engine, float seconds) {
    // Turns null if the step replaces the scene, which marks the frame as a loading one.
    const Handle<GameManager> partOfScene = GameManager::Instance();
    const double wallStart = Milliseconds(CLOCK_MONOTONIC);
    // Counts this thread alone, so waiting and the work of other threads show up just in the wall
    // time.
    const double cpuStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    engine.Step(seconds);
    m_Renderer.DrawFrame();
    const double cpuMs = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    const double wallMs = Milliseconds(CLOCK_MONOTONIC) - wallStart;

    m_FramesBehind = m_Renderer.IsBehind() ? m_FramesBehind + 1 : 0;
    m_Frames.push_back({cpuMs, wallMs, m_Gpu.drawCalls, m_FramesBehind, !partOfScene});
    // The rasterising threads get the time that they would have between real frames.
    if (m_FramesBehind > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds - wallMs / 1e3));
}

}  // namespace brindlemar
