#pragma once

#include <string>

#include "foundation/View.h"

namespace brindlemar {

class Image;
class Label;
class RVButton;

/// Shows what the level paid and offers to multiply it. It starts inactive and wakes with its first `Show`, so unlike
/// other views it does not hide on waking.
class EndRewardView : public View<EndRewardView> {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void EnableRVButton(bool isShown) { m_RVButtonContainer->SetActive(isShown); }
    void EnableContinueButton(bool isShown) { m_ContinueButton->SetActive(isShown); }
    void EnableSkipButton(bool isShown) { m_SkipButton->SetActive(isShown); }
    void EnableTooltips(bool isShown) { m_TooltipContainer->SetActive(isShown); }
    void SetRewardMultiplier(const std::string& text);
    void SetSCReward(const std::string& text);
    RVButton& GetRVButton() const { return *m_RVButton; }

private:
    void OnContinueButton();

    Handle<SceneObject> m_RVButtonContainer;
    Handle<RVButton> m_RVButton;
    Handle<SceneObject> m_ContinueButton;
    Handle<SceneObject> m_SkipButton;
    Handle<Image> m_SCRewardIcon;
    Handle<Label> m_SCRewardText;
    Handle<Label> m_RewardMultText;
    Handle<SceneObject> m_TooltipContainer;
};

}  // namespace brindlemar
