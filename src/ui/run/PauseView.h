#pragma once

#include "foundation/View.h"

namespace brindlemar {

/// The pause screen. Quitting asks for a confirmation, which stays as it was left from one pause to the next.
class PauseView : public View<PauseView> {
public:
    void Describe(Fields& fields) override;

private:
    void OnResumeButton();
    void OnQuitButton();
    void OnReturnNoButton();
    void OnReturnYesButton();

    Handle<SceneObject> m_ReturnContainer;
};

}  // namespace brindlemar
