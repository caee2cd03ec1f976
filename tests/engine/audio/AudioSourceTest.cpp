/*
 * Plays clips through AudioSource components and checks what the current AudioDevice recorded and
 * which sources still count as playing. The device is reached through a static call and outlives a
 * single test, so its history is cleared before and after each one. Playing time moves on with
 * world.Step, not with real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"

using namespace Engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    World world;
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    // 22050 samples at 44100 per second last 0.5 s.
    std::shared_ptr<AudioClip> beep = AudioClip::FromSamples("beep", std::vector<int16_t>(22050, 0), 44100);

    void SetUp() override { AudioDevice::Current().ClearHistory(); }
    void TearDown() override { AudioDevice::Current().ClearHistory(); }
};

TEST_F(AudioSourceTest, PlayOneShotIsRecordedWithTheSourcesVolumeAndPitch) {
    source.volume = 0.5f;
    source.pitch = 1.25f;
    source.PlayOneShot(*beep, 0.5f);
    // Muting does not suppress the record: the second play is still listed, with volume 0. The
    // first has 0.5 * 0.5 = 0.25.
    source.mute = true;
    source.PlayOneShot(*beep);
    const auto& played = AudioDevice::Current().History();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "beep");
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
    // Four steps of 0.125 s add up to exactly 0.5 s, the length of the clip.
    for (int i = 0; i < 4; ++i) world.Step(0.125f);
    EXPECT_FALSE(source.IsPlaying());
}

// A long session plays a sound on every letter crossed: the recorder must
// keep only the recent history, and when every channel is busy with long
// one-shots a new one takes the one ending first, never the music.
TEST_F(AudioSourceTest, ALongSessionKeepsTheRecentHistoryAndTheMusicPlaying) {
    auto music = AudioClip::FromSamples("music", std::vector<int16_t>(441, 0), 44100);
    source.clip = music;
    source.loop = true;
    source.Play();
    auto& speaker = SceneObject::Create("Speaker2").AddComponent<AudioSource>();
    for (int i = 0; i < 1000; ++i) {
        // 100 samples at a rate of 1 last 100 s, as long as the whole loop of 1000 steps, so the
        // ticks pile up and compete for channels.
        speaker.PlayOneShot(*AudioClip::FromSamples("tick" + std::to_string(i), std::vector<int16_t>(100, 0), 1));
        world.Step(0.1f);
    }
    const auto& played = AudioDevice::Current().History();
    ASSERT_EQ(played.size(), AudioDevice::kHistoryLength);
    EXPECT_EQ(played.back().clip, "tick999");
    // The oldest entries were dropped, the music's own among them, yet the music still plays.
    EXPECT_EQ(played.front().clip, "tick" + std::to_string(1000 - AudioDevice::kHistoryLength));
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
