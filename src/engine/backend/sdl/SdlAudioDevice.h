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
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct SDL_Thread;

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
    // Open in two halves, so the first frame need not wait for SDL to look
    // for an audio device (a tenth of a second when there is none):
    // BeginOpening tries the system's output on a thread of its own;
    // FinishOpening waits for it, falls back to the silent driver as Open
    // does, and starts what was played meanwhile (on the channels it was
    // given, so music started in the first frame plays and can be stopped).
    // Call both on the main thread, with no other SDL set-up in between.
    void BeginOpening();
    bool FinishOpening(std::string& error);
    bool Opening() const { return opener_ != nullptr; }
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
    bool TryOpen();                 // the current driver; false with SDL's error set
    bool OpenSilently(const std::string& reason, std::string& error);
    void Opened();                  // channels allocated, the plays kept meanwhile started

    // A play asked for while the output is still opening.
    struct Kept {
        AudioClip clip;  // a copy: the caller's clip may be gone by the time the output opens
        float volume, pitch;
        bool loop;
        int channel;
    };
    bool KeptOn(int channel) const;

    SDL_Thread* opener_ = nullptr;  // an SDL thread, so SDL frees what it keeps per thread (its error text)
    bool openedOnThread_ = false;
    bool finishedInPlace_ = false;  // no thread could be made: BeginOpening opened (or failed) itself
    std::string threadError_;
    std::vector<Kept> kept_;
    std::vector<AudioClip> startedLate_;  // own the decoded sound of the kept plays until Close
    bool open_ = false;
    bool silent_ = false;
    bool initialisedAudio_ = false;
};

}  // namespace Engine
