#pragma once

#include <utility>
#include <vector>

#include "bench/CountingGpu.h"
#include "engine/content/ReadAhead.h"
#include "engine/render/Renderer.h"
#include "playtest/Playtest.h"

namespace brindlemar {

/// The real game in a window of 1080x1920, with every frame drawn as it is before a player, and measured. What the
/// driver and the bot do between frames is left out.
class FilmedGame {
public:
    struct Frame {
        double cpuMs;
        /// With the wait for the rasterising threads.
        double wallMs;
        int drawCalls;
        /// How many frames in a row, this one included, went without some art at its right size.
        int framesBehind;
        bool loadsScene;
    };

    explicit FilmedGame(Playtest::Settings settings);

    Playtest& Game() { return m_Game; }
    /// Those played since the last call, or since the first frame of the menu.
    std::vector<Frame> TakeFrames() { return std::exchange(m_Frames, {}); }

private:
    Playtest::Settings Filmed(Playtest::Settings settings);
    void PlayFrame(Engine& engine, float seconds);

    ReadAhead m_ReadAhead;
    CountingGpu m_Gpu;
    Renderer m_Renderer{m_Gpu};
    std::vector<Frame> m_Frames;
    int m_FramesBehind = 0;
    Playtest m_Game;
};

}  // namespace brindlemar
