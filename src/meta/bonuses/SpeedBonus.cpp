/*
 * Holds the chosen speed mode, saves it and sets the game's speed from it. Changes go through
 * `ChangeSpeedMode`, which touches the game only during a run but saves the mode and redraws the
 * button either way. The start of a run calls it again with the mode already held, which is how a
 * saved choice takes effect.
 */
#include "meta/bonuses/SpeedBonus.h"

#include "engine/content/Fields.h"
#include "engine/math/Numbers.h"
#include "foundation/remote/FeatureRecords.h"
#include "foundation/save/SaveManager.h"
#include "meta/bonuses/ActiveCopy.h"
#include "run/FSMManager.h"
#include "run/GameManager.h"
#include "ui/bonuses/SpeedButton.h"
#include "ui/run/ProgressionView.h"

namespace brindlemar {
namespace {

struct Pace {
    float speed;
    std::string_view text;
    // Dots run from slow to fast, unlike the modes: normal is mode 0 but dot 1.
    int dot;
};

/// By speed mode.
constexpr Pace kPaces[] = {{1, "x1", 1}, {0.5f, "x0.5", 0}, {2, "x2", 2}};

const Pace& PaceOf(SpeedBonus::SpeedMode mode) {
    // The mode is the index, so the rows must keep the order of the enum.
    return kPaces[static_cast<int>(mode)];
}

}  // namespace

void SpeedBonus::Describe(Fields& fields) {
    fields("unlockSpeedBonusBattleIndex", m_UnlockSpeedBonusBattleIndex);
    fields.Required("speedTimedBonusData", m_SpeedTimedBonusData);
    fields("activeSpeedBackColor", m_ActiveSpeedBackColor);
    fields.Required("normalSpeedIcon", m_NormalSpeedIcon);
    fields.Required("slowSpeedIcon", m_SlowSpeedIcon);
    fields.Required("fastSpeedIcon", m_FastSpeedIcon);
}

void SpeedBonus::OnWake() {
    m_SpeedVariantIndex = RemoteClasses::SpeedSystem::GetConfig().variantIndex;
    m_SpeedTimedBonus = ActiveCopy(*m_SpeedTimedBonusData);
    const int savedMode = SaveManager::Instance()->GetSpeedMode();
    // A saved number without a row is ignored and the mode stays `NORMAL`, which keeps `PaceOf`
    // within its table.
    if (HasIndex(kPaces, savedMode)) m_SpeedMode = static_cast<SpeedMode>(savedMode);

    Listen(FSMManager::onGamePhaseChanged, [this](GamePhase, GamePhase phase) {
        // Set before the call below, which changes the game's speed only while this is true.
        m_IsPlaying = phase == GamePhase::GAME;
        if (m_IsPlaying) ChangeSpeedMode(m_SpeedMode);
    });
}

void SpeedBonus::CheckSpeedUnlock() const {
    SaveManager& save = *SaveManager::Instance();
    const std::string& key = m_SpeedTimedBonus.m_Key;
    const bool isEnabled = RemoteClasses::SpeedSystem::GetConfig().enableSystem;
    // The unlock is saved, so the button stays available even if the level later reads lower.
    if (isEnabled && save.GetLevel() >= m_UnlockSpeedBonusBattleIndex) save.SetTimedBonusUnlocked(key, true);
    ProgressionView::Instance()->EnableSpeedButton(isEnabled && save.IsTimedBonusUnlocked(key));
    RefreshSpeedBonus();
}

// Variant 0 switches between normal and fast; the others go from normal to fast to slow and back.
// A slow mode saved under another variant returns to normal at the next press.
void SpeedBonus::CycleSpeedMode() {
    if (m_SpeedMode == SpeedMode::NORMAL) {
        ChangeSpeedMode(SpeedMode::FAST);
    } else if (m_SpeedMode == SpeedMode::FAST && m_SpeedVariantIndex != 0) {
        ChangeSpeedMode(SpeedMode::SLOW);
    } else {
        ChangeSpeedMode(SpeedMode::NORMAL);
    }
}

void SpeedBonus::ChangeSpeedMode(SpeedMode mode) {
    if (m_IsPlaying) GameManager::Instance()->SetGameSpeed(PaceOf(mode).speed);
    m_SpeedMode = mode;
    SaveManager::Instance()->SetSpeedMode(static_cast<int>(mode));
    RefreshSpeedBonus();
}

void SpeedBonus::RefreshSpeedBonus() const {
    const Pace& pace = PaceOf(m_SpeedMode);
    // Indexed by mode, so in the order of the enum: normal, slow, fast.
    const Sprite icons[] = {m_NormalSpeedIcon, m_SlowSpeedIcon, m_FastSpeedIcon};
    const bool hasDots = m_SpeedVariantIndex > 0;

    SpeedButton& button = ProgressionView::Instance()->GetSpeedButton();
    button.EnableRemTime(false);
    button.EnableDotContainer(hasDots);
    if (hasDots) button.SetActiveDot(pace.dot, m_ActiveSpeedBackColor);
    button.SetBackColor(m_ActiveSpeedBackColor);
    button.SetSpeedText(pace.text);
    button.SetSpeedIcon(icons[static_cast<int>(m_SpeedMode)]);
}

}  // namespace brindlemar
