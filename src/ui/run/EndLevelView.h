#pragma once

#include "foundation/View.h"

namespace brindlemar {

/// Announces victory or defeat, and points out the blockers that can still be opened.
class EndLevelView : public View<EndLevelView> {
public:
    void Describe(Fields& fields) override;

    void EnableSuccess(bool success);
    void EnableBlockerDesc(bool isShown) { m_BlockerDescContainer->SetActive(isShown); }
    void EnableContinueButton(bool isShown) { m_ContinueButton->SetActive(isShown); }

private:
    void OnContinueButton();

    Handle<SceneObject> m_SuccessContainer;
    Handle<SceneObject> m_FailureContainer;
    Handle<SceneObject> m_BlockerDescContainer;
    Handle<SceneObject> m_ContinueButton;
};

}  // namespace brindlemar
