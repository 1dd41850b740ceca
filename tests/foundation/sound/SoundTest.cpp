/*
 * Checks sounds and haptics through what the fake platform recorded: muted music, unknown keys,
 * and the queueing of haptic requests over frames.
 */
#include "foundation/save/SaveManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationManager.h"
#include "support/FoundationTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using SoundTest = FoundationTest;

TEST_F(SoundTest, MusicSwitchedOffPlaysOnSilentlyAndUnknownKeysPlayNothing) {
    // Stored before the managers load, so they start with music already off.
    m_Platform.GetPreferences().SetInt("SoundMusicEnabled", 0);
    Load({"managers/save", "managers/sound"});
    SoundManager::Instance()->PlayMusicLoop("MainMenuMusic");
    SoundManager::Instance()->PlayMusicLoop("Nothing");
    PlaySFX("Nothing");
    PlayUITap();
    // Muted music is started at volume 0, so switching it on later only raises the volume of a
    // sound already playing.
    EXPECT_THAT(m_Platform.Sounds(), ElementsAre(FieldsAre("MainMenuMusic", 0, true), FieldsAre("UITap", 1, false)));

    SoundManager::Instance()->EnableSoundMusic(true);
    EXPECT_EQ(m_Platform.Sounds().front().volume, 1);
    EXPECT_TRUE(SaveManager::Instance()->IsSoundMusicEnabled());
}

TEST_F(SoundTest, HapticsComeOneAFrameStrongestFirstAndWaitOutTheirInterval) {
    Load({"managers/save"});
    VibrationManager& haptics = *Spawn("VibrationManager: {minLightFrequency: 0.5}").Get<VibrationManager>();
    // Requested while vibrations are off, so it is dropped and does not turn up after they are
    // enabled.
    haptics.PlayMediumHaptic();
    Seconds(1);
    haptics.EnableVibrations(true);
    haptics.PlayLightHaptic();
    haptics.PlayHardHaptic();
    Frames(1);
    EXPECT_THAT(m_Platform.Haptics(), ElementsAre(Haptic::Heavy));
    Frames(1);
    haptics.PlayLightHaptic();
    Seconds(0.4f);
    // The first light request waited behind the heavy one. The second still waits at 0.4 seconds,
    // short of the 0.5 interval, and plays later.
    EXPECT_THAT(m_Platform.Haptics(), ElementsAre(Haptic::Heavy, Haptic::Light));
    Seconds(2);
    EXPECT_THAT(m_Platform.Haptics(), ElementsAre(Haptic::Heavy, Haptic::Light, Haptic::Light));
}

}  // namespace
}  // namespace brindlemar
