/*
 * Gives a run one display to push its texts, fill and button states into, while taps on Buy, pause
 * and chest come back through private handlers that `Describe` registers by name.
 */
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "foundation/View.h"

namespace brindlemar {

class Button;
class Image;
class Label;
class RVButton;
class SpeedButton;

/// The display of a run: where the level stands, and the buttons under the board.
class ProgressionView : public View<ProgressionView> {
public:
    void Describe(Fields& fields) override;
    void OnWake() override;

    void SetLevelText(const std::string& text);
    void SetWaveText(const std::string& text);
    // The value is handed to the image as it is, with no clamping in this class.
    void SetProgressFill(float fill);
    void EnableRewardIcon(bool isShown);
    void SetRewardIcon(Sprite icon);
    void RefreshBuyButton(const std::string& price, bool isInteractable);
    void EnableRVButton(bool isShown);
    void SetRVButtonLocked(bool isLocked);
    void EnableChestButton(bool isShown);
    void EnableSpeedButton(bool isShown);

    // The getters dereference their handles unchecked, so they may be called only once the fields
    // have been filled.
    Button& GetBuyButton() const { return *m_BuyButton; }
    RVButton& GetRVButton() const { return *m_RVButton; }
    SpeedButton& GetSpeedButton() const { return *m_SpeedButton; }

private:
    void OnBuyButton();
    void OnPauseButton();
    void OnChestButton();

    Handle<Label> m_LevelText;
    Handle<Label> m_WaveText;
    Handle<Image> m_ProgressFill;
    Handle<Image> m_RewardImage;
    Handle<Button> m_BuyButton;
    Handle<Image> m_BuyButtonCurrencyImage;
    Handle<Label> m_BuyButtonCurrencyPrice;
    Handle<RVButton> m_RVButton;
    // Held as a plain object, unlike the other buttons. `EnableChestButton` fetches the `Button`
    // from it and uses it without a check, so the object must carry one.
    Handle<SceneObject> m_ChestButton;
    Handle<SpeedButton> m_SpeedButton;
};

}  // namespace brindlemar
