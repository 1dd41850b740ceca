#pragma once

#include "engine/scene/Component.h"

namespace brindlemar {

/// Offers a fallen hero its life back while a countdown runs, as often as a run allows; otherwise the level is lost.
class ReviveOffer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void OnHeroDied();
    void Decline();
    /// The level is over: an open offer closes, and no other is made.
    void Withdraw();

    float InvulDuration() const { return m_ReviveInvulDuration; }

private:
    Routine CountDown();
    void OnReviveRVAsked() { m_IsRevivePaused = true; }
    void OnReviveRVGranted();
    void Close();

    float m_ReviveDuration = 0;
    float m_ReviveInvulDuration = 0;

    int m_ReviveCount = 0;
    bool m_IsOpen = false;
    bool m_IsRevivePaused = false;
    bool m_IsWithdrawn = false;
};

}  // namespace brindlemar
