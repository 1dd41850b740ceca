/*
 * Checks what an audio channel asks of the platform, by reading the list of sounds that the test
 * platform keeps, each with its key, volume and whether it still loops. The tests run in sequence
 * on one channel, so every expectation builds on the calls before it.
 */
#include "engine/audio/AudioChannel.h"
#include "engine/content/FieldSource.h"
#include "support/EngineTest.h"

namespace brindlemar {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using AudioChannelTest = EngineTest;

AudioClip Clip(const std::string& key) {
    AudioClip clip;
    ReadField({ParseAuthored(key, "test"), "clip"}, clip);
    return clip;
}

TEST_F(AudioChannelTest, MutingSilencesTheLoopWithoutStoppingIt) {
    BootWith<AudioChannel>();
    AudioChannel& channel = *Spawn("AudioChannel: {volume: 0.5}").Get<AudioChannel>();
    channel.PlayLoop(Clip("MainMenuMusic"));
    channel.PlayOnce(Clip("UITap"), 0.5f);
    channel.PlayLoop(Clip("InGameMusic"));
    channel.SetMuted(true);
    // A sound's own volume is multiplied by the channel's: 0.5 * 0.5 gives 0.25. A new loop ends
    // the one before, and muting sets the volume to 0 but leaves the loop running.
    EXPECT_THAT(m_Platform.Sounds(), ElementsAre(FieldsAre("MainMenuMusic", 0.5f, false),
                                                 FieldsAre("UITap", 0.25f, false), FieldsAre("InGameMusic", 0, true)));

    channel.SetMuted(false);
    EXPECT_THAT(m_Platform.Sounds().back(), FieldsAre("InGameMusic", 0.5f, true));
    channel.Object().Destroy();
    Frames(1);
    EXPECT_FALSE(m_Platform.Sounds().back().isLooping);
    EXPECT_THROW(Clip("Silence"), ContentError);
}

}  // namespace
}  // namespace brindlemar
