#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/io/ContentFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

// A short beep made in code.
std::shared_ptr<AudioClip> Beep(float seconds = 0.5f) {
    const int rate = 22050;
    std::vector<int16_t> samples(size_t(float(rate) * seconds));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(8000 * std::sin(float(i) * 0.1f));
    return AudioClip::FromSamples("beep", std::move(samples), rate);
}

// Names SDL's audio driver for one test through the environment, as a player
// would, and afterwards puts back both the environment and SDL's hint: the
// device overrides the hint when it falls back to the silent driver, and an
// override left behind would outrank the next test's environment.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) : env_("SDL_AUDIODRIVER", driver) {}
    ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    TestSupport::ScopedEnv env_;
};

// Every test plays into SDL's silent driver, which exists on any machine.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(device.Open(error)) << error;
    }
    void TearDown() override { device.Close(); }
    AudioDriver driver{"dummy"};
    SdlAudioDevice device;
};

TEST_F(SdlAudioDeviceTest, PlaysAClipMadeFromSamplesAndRecordsIt) {
    auto clip = Beep();
    int channel = device.Play(*clip, 0.5f, 1, false);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(device.IsPlaying(channel));
    device.Stop(channel);
    EXPECT_FALSE(device.IsPlaying(channel));
    ASSERT_EQ(device.History().size(), 1u);
    EXPECT_EQ(device.History()[0].clip, "beep");
    EXPECT_FLOAT_EQ(device.History()[0].volume, 0.5f);
}

TEST_F(SdlAudioDeviceTest, LoopsUntilStoppedAndPlaysSeveralAtOnce) {
    auto clip = Beep(0.05f);
    int music = device.Play(*clip, 1, 1, true);
    int effect = device.Play(*clip, 1, 1, false);
    ASSERT_GE(music, 0);
    ASSERT_GE(effect, 0);
    EXPECT_NE(music, effect);
    SDL_Delay(200);  // several lengths of the clip
    EXPECT_TRUE(device.IsPlaying(music));
    EXPECT_TRUE(device.History()[0].music);
    device.Stop(music);
    EXPECT_FALSE(device.IsPlaying(music));
}

TEST_F(SdlAudioDeviceTest, PlaysAWavFileFromTheContentFolder) {
    TestSupport::TempDir dir;
    // A WAV file made in code, written where content is read from.
    std::vector<int16_t> samples(4410, 1000);
    std::string wav = "RIFF";
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(char(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { wav.push_back(char(v)); wav.push_back(char(v >> 8)); };
    put32(36 + 8820);
    wav += "WAVEfmt ";
    put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
    wav += "data";
    put32(8820);
    for (int16_t s : samples) put16(uint16_t(s));
    dir.Write("sounds/tick.wav", wav);
    ContentFolder::SetRoot(dir.Path());
    auto clip = AudioClip::Load("sounds/tick.wav");
    ASSERT_TRUE(clip);
    EXPECT_GE(device.Play(*clip, 1, 1, false), 0);
    ContentFolder::SetRoot({});
}

TEST_F(SdlAudioDeviceTest, APitchedClipPlays) {
    auto clip = Beep();
    int channel = device.Play(*clip, 1, 1.5f, false);
    EXPECT_GE(channel, 0);
    EXPECT_GE(device.Play(*clip, 1, 1.5f, false), 0);  // the pitched copy is reused
    EXPECT_FLOAT_EQ(device.History().back().pitch, 1.5f);
}

TEST_F(SdlAudioDeviceTest, AClipThatCannotBeDecodedIsRecordedButNotPlayed) {
    TestSupport::TempDir dir;
    dir.Write("sounds/broken.wav", "this is not a sound");
    ContentFolder::SetRoot(dir.Path());
    TestSupport::LogCapture log;
    auto clip = AudioClip::Load("sounds/broken.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(device.Play(*clip, 1, 1, false), -1);
    EXPECT_EQ(device.Play(*clip, 1, 1, false), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning per clip, not per play";
    EXPECT_EQ(device.History().size(), 2u);
    ContentFolder::SetRoot({});
}

TEST(SdlAudioDevice, FallsBackToTheSilentDriverWhenThereIsNoAudioDevice) {
    AudioDriver driver("no-such-driver");
    SdlAudioDevice device;
    std::string error;
    EXPECT_TRUE(device.Open(error)) << error;
    EXPECT_TRUE(device.Silent());
    auto clip = Beep();
    EXPECT_GE(device.Play(*clip, 1, 1, false), 0);
    device.Close();
}

// The output opens on a thread while the first frame is drawn; what the
// game plays meanwhile is kept and starts once it is open, on the channel
// the game was given, with the last volume it set; a play stopped meanwhile
// never starts. With no audio device the silent driver takes over.
TEST(SdlAudioDevice, PlaysAskedForWhileOpeningStartOnceOpen) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        AudioDriver named(driver);
        SdlAudioDevice device;
        device.BeginOpening();
        auto music = Beep(0.05f), effect = Beep(2);
        int musicChannel = device.Play(*music, 1, 1, true);
        int stopped = device.Play(*effect, 1, 1, false);
        int quiet = device.Play(*effect, 1, 1, false);
        ASSERT_GE(musicChannel, 0);
        EXPECT_NE(musicChannel, stopped);
        EXPECT_NE(stopped, quiet);
        device.Stop(stopped);
        device.SetChannelVolume(quiet, 0.25f);
        if (device.Opening()) {
            EXPECT_TRUE(device.IsPlaying(musicChannel));
            EXPECT_FALSE(device.IsPlaying(stopped));
        }
        music.reset();  // the game may drop its clip before the output opens
        std::string error;
        ASSERT_TRUE(device.FinishOpening(error)) << error;
        EXPECT_FALSE(device.Opening());
        EXPECT_EQ(device.Silent(), std::string(driver) != "dummy");
        SDL_Delay(200);  // several lengths of the music
        EXPECT_TRUE(device.IsPlaying(musicChannel));
        EXPECT_FALSE(device.IsPlaying(stopped));
        EXPECT_TRUE(device.IsPlaying(quiet));
        EXPECT_EQ(Mix_Volume(quiet, -1), MIX_MAX_VOLUME / 4);
        EXPECT_EQ(device.History().size(), 3u);
        device.Stop(musicChannel);
        EXPECT_FALSE(device.IsPlaying(musicChannel));
        device.Close();
    }
}

// Without a sound card, opening through ALSA leaves stderr to the game's one
// log line: ALSA's own printer would add eight "ALSA lib ..." lines.
TEST(SdlAudioDevice, ALSAWithoutASoundCardPrintsNothingItself) {
    if (std::filesystem::exists("/proc/asound/cards")) GTEST_SKIP() << "this machine has ALSA sound cards";
    TestSupport::TempDir dir;
    const std::string captured = dir / "stderr.txt";
    AudioDriver driver("alsa");
    std::fflush(stderr);
    int saved = dup(2);
    int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 2);
    {
        TestSupport::LogCapture log;  // the game's own line goes to the log, not to stderr
        SdlAudioDevice device;
        std::string error;
        device.Open(error);
        device.Close();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(file);
    EXPECT_EQ(dir.Read("stderr.txt").find("ALSA lib"), std::string::npos) << dir.Read("stderr.txt");
}

TEST(SdlAudioDevice, AClosedDeviceStillRecords) {
    SdlAudioDevice device;
    auto clip = Beep();
    EXPECT_EQ(device.Play(*clip, 1, 1, false), -1);
    EXPECT_FALSE(device.IsPlaying(0));
    EXPECT_EQ(device.History().size(), 1u);
}

}  // namespace
}  // namespace Engine
