#pragma once

#include <string_view>

#include "ui/menu/PanelUI.h"

namespace brindlemar {

class Button;
class Image;
class Label;
class Sprite;

/// The main menu's home tab: where the player stands, what the level pays, the way to the next age and the button
/// that starts a run. The menu holds it in two layouts, and the run controller fills the one in use.
class PanelUI_Combat : public PanelUI {
public:
    void Describe(Fields& fields) override;

    void EnableProgressBarContainer(bool enabled);
    void SetProgressBarTimelineText(std::string_view text);
    void SetProgressBarAge(const Sprite& icon, std::string_view name);
    void SetNextProgressBarAge(const Sprite& icon, std::string_view name);
    void SetProgressBarFill(float fill, std::string_view text);
    void EnableEvolveButton(bool enabled);

    void EnableWorldContainer(bool enabled);
    void SetTimelineText(std::string_view text);
    void SetWorldText(std::string_view text);

    /// A layout may do without the widgets of these three.
    void SetLevel(std::string_view text);
    void SetLevelIcon(const Sprite& icon);
    void EnableCompletedContainer(bool enabled);

    void EnablePrevLevelButton(bool enabled);
    void EnableNextLevelButton(bool enabled);

    void EnableEvolveTokenRewardContainer(bool enabled);
    void SetEvolveTokenReward(std::string_view amount);
    void EnableSCRewardContainer(bool enabled);
    void SetSCReward(std::string_view amount);

    void OnPlayButton();
    void OnPrevLevelButton();
    void OnNextLevelButton();
    void OnEvolveButton();

private:
    void OnWake() override;

    Handle<SceneObject> m_ProgressBarContainer;
    Handle<Label> m_ProgressBarTimelineText;
    Handle<Label> m_ProgressBarAgeText;
    Handle<Image> m_ProgressBarAgeIcon;
    Handle<Label> m_ProgressBarNextAgeText;
    Handle<Image> m_ProgressBarNextAgeIcon;
    Handle<Image> m_ProgressBarFill;
    Handle<Image> m_ProgressBarCurrencyIcon;
    Handle<Label> m_ProgressBarText;
    Handle<Button> m_EvolveButton;

    Handle<SceneObject> m_WorldContainer;
    Handle<Label> m_TimelineText;
    Handle<Label> m_WorldText;

    Handle<Label> m_LevelText;
    Handle<Image> m_LevelIcon;
    Handle<Button> m_PrevLevelButton;
    Handle<Button> m_NextLevelButton;
    Handle<SceneObject> m_CompletedContainer;

    Handle<SceneObject> m_EvolveTokenRewardContainer;
    Handle<Image> m_EvolveTokenRewardIcon;
    Handle<Label> m_EvolveTokenRewardAmount;
    Handle<SceneObject> m_SCRewardContainer;
    Handle<Image> m_SCRewardIcon;
    Handle<Label> m_SCRewardAmount;
};

}  // namespace brindlemar
