/*
 * Declares a row that knows its quest only by key. The manager pushes in icons, texts and
 * progress, and the row gives back taps with that key, so it never reads the quest's data itself.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brindlemar {

class Image;
class Label;
class RVButton;

/// The row of one quest: what it asks, how far it is, what it pays, and a button to reroll or to claim it.
class DailyQuestUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string questKey);
    void SetIcon(Sprite icon);
    void SetTitle(std::string_view text);
    void SetDesc(std::string_view text);
    // Fill and text are set independently, so the caller must keep them in agreement.
    void SetProgress(float fill, std::string_view text);
    void SetReward(Sprite icon, std::string_view text);
    void SetSiblingIndex(int index);
    void SetClaimable(bool isClaimable);
    void SetValidated(bool isValidated);
    const std::string& GetQuestKey() const { return m_Key; }
    // Where the claim button stands, whether or not it is showing.
    Vec2 ClaimPosition() const;

private:
    void OnRerollButton();
    void OnClaimButton();

    Handle<Image> m_Icon;
    Handle<Image> m_BackImage;
    Handle<Label> m_TitleText;
    Handle<Label> m_DescText;
    Color m_BackActiveColor;
    Handle<Image> m_ProgressFill;
    Handle<Label> m_ProgressText;
    Handle<SceneObject> m_RewardContainer;
    Handle<Image> m_RewardIcon;
    Handle<Label> m_RewardText;
    Handle<RVButton> m_RerollButton;
    Handle<SceneObject> m_ClaimButton;
    Handle<SceneObject> m_ValidatedContainer;
    Color m_BackValidatedColor;
    // Set by Init and empty before it. The manager gets it with each claim or reroll, and the
    // popup files the row under it.
    std::string m_Key;
};

}  // namespace brindlemar
