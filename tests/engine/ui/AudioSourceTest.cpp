/*
 * Checks what an audio source sends to the audio device, and that playback ends as world time
 * passes. The device is shared and keeps a history, so the fixture clears it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Audio.h"

using namespace Engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    World world;
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    // 22050 silent samples at 44100 per second last half a second.
    std::shared_ptr<AudioClip> beep = AudioClip::FromSamples("beep", std::vector<int16_t>(22050, 0), 44100);

    void SetUp() override { AudioDevice::Current().ClearHistory(); }
    void TearDown() override { AudioDevice::Current().ClearHistory(); }
};

TEST_F(AudioSourceTest, PlayOneShotIsRecordedWithTheSourcesVolumeAndPitch) {
    source.volume = 0.5f;
    source.pitch = 1.25f;
    source.PlayOneShot(*beep, 0.5f);
    source.mute = true;
    source.PlayOneShot(*beep);
    const auto& played = AudioDevice::Current().History();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "beep");
    // The source's volume times the call's own: 0.5 × 0.5. A muted source still leaves an entry,
    // with volume 0.
    EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.25f);
    EXPECT_FALSE(played[0].music);
    EXPECT_FLOAT_EQ(played[1].volume, 0);
    EXPECT_FLOAT_EQ(beep->LengthSeconds(), 0.5f);
}

TEST_F(AudioSourceTest, PlayedClipStopsAfterItsLength) {
    source.clip = beep;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Four steps of 0.125 s reach exactly the clip's length.
    for (int i = 0; i < 4; ++i) world.Step(0.125f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
