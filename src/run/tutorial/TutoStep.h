#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/tutorial/TutoLine.h"

namespace brindlemar {

class TutoView;

/// Base of the tutorial's lessons. A step walks through its phases on the overlay and is then done for good; one that
/// is cut short starts over.
class TutoStep : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Play();
    /// Does nothing unless the step is playing.
    void End();
    bool IsPlaying() const { return m_IsPlaying; }
    bool IsDone() const;

    Event<TutoStep*> onTutoStepDone;

protected:
    using Stance = TutoCharacterStance;
    /// What the player does to go on: press the validation button, tap a mask, or use the board.
    enum class Await { Validation, MaskTap, Drag };

    /// Sends that step of the onboarding funnel.
    static void ReportProgress(std::string_view funnelStep);

    static TutoView& Overlay();
    /// Takes the masks and hands of the last phase away.
    static void ClearOverlay();
    /// Stops playing, without counting the step as done.
    void LeaveOverlay();
    /// Shows a phase, with the masks and hands registered since the overlay was cleared.
    virtual void Say(const TutoLine& line, Stance stance, Await await);

    void KeepWhilePlaying(Subscription subscription) { m_WhilePlaying.push_back(std::move(subscription)); }
    virtual void OnMaskButton() {}
    virtual void OnValidationButton() {}
    virtual void OnEnded() {}

private:
    std::string m_SaveKey;
    bool m_IsPlaying = false;
    std::vector<Subscription> m_WhilePlaying;
};

}  // namespace brindlemar
