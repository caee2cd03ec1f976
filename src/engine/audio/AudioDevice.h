#pragma once
// The mixer behind every AudioSource. The SDL backend's device plays through
// SDL2_mixer; the default one only records what was played (headless runs
// and tests), keeping a few channels so IsPlaying answers as a mixer would.
// A world plays through the device registered in its services
// (Services().Set<AudioDevice>), else through a recording one of its own.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    struct Played {
        std::string clip;
        float volume;
        float pitch;
        bool music;
    };
    // Plays a clip once (or looping, for music). Returns a channel id or -1.
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop);
    virtual void Stop(int channel);
    virtual void SetChannelVolume(int channel, float volume);
    virtual bool IsPlaying(int channel) const;
    // The last kHistoryLength clips played, oldest first (kept by every device).
    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    static constexpr size_t kHistoryLength = 256;

    // The current world's device: the one registered, else the world's own
    // recording device (with no world alive, one that belongs to none).
    static AudioDevice& Current();

protected:
    // Adds a play to the history. Bounded, and once full the oldest entry's
    // storage is reused: a sound on every letter crossed neither grows the
    // history for the whole session nor touches the heap each time.
    void Record(const AudioClip& clip, float volume, float pitch, bool loop);

private:
    // The recording device's idea of what is playing, in a fixed set of
    // channels as a mixer has: each with the id it was given and when it ends
    // (real seconds of the current world; a negative end loops until stopped).
    // A finished one-shot frees its channel for the next, so playing sounds for
    // a whole session takes no memory beyond these.
    struct Channel {
        int id = 0;  // 0: free
        double end = 0;
    };
    const Channel* FindChannel(int id) const;
    // A free or finished channel; failing that, the one-shot that ends first; null when all loop.
    Channel* FreeChannel(double now);

    std::vector<Played> history_;
    std::array<Channel, 64> channels_{};
    int nextChannel_ = 1;
};

}  // namespace Engine
