#pragma once
// Plays sound through SDL2_mixer. Opens the system's audio output; when
// there is none (a build machine, a container) it falls back to SDL's
// "dummy" driver, so the game runs silently instead of failing. Clips from
// content/ are decoded by the mixer (WAV, OGG …) on first play; clips made
// from samples are handed over as an in-memory WAV. A pitch other than 1 is
// made by resampling the decoded sound once per clip and pitch (so it also
// changes the length, as a played-back tape would). Everything played is
// also kept in History(), as the recording device does, so tests and
// tools can see it.

#include <string>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Engine {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the output (initialising SDL audio if needed); false, with the
    // reason in `error`, only when even the dummy driver cannot be opened.
    bool Open(std::string& error);
    void Close();
    bool IsOpen() const { return open_; }
    // The output is SDL's silent driver (no real audio device was found).
    bool Silent() const { return silent_; }

    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int channel) override;
    void SetChannelVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

    static constexpr int kChannels = 16;

private:
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);

    bool open_ = false;
    bool silent_ = false;
    bool initialisedAudio_ = false;
};

}  // namespace Engine
