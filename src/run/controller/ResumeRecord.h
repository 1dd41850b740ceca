#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

class Campaign;
class PieceShop;
class WaveDirector;

/// Records the run as each wave starts, so that one cut short can be picked up at that wave on the next launch.
class ResumeRecord : public Component {
public:
    static void Discard();

    void Describe(Fields& fields) override;

    void SaveGame() const;
    /// Asks the player, when there is a record. One whose level or wave does not exist is dropped.
    void Offer() const;
    /// Launches the recorded level at the recorded wave.
    void Accept();

    /// From `Accept` until the first wave has called `Restore`.
    bool IsResume() const { return m_IsResume; }
    Routine Restore();

private:
    Handle<Campaign> m_Campaign;
    Handle<WaveDirector> m_Waves;
    Handle<PieceShop> m_Shop;

    bool m_IsResume = false;
};

}  // namespace brindlemar
