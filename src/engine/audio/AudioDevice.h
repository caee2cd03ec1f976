#pragma once
// The mixer behind every AudioSource. The SDL backend's device plays through
// SDL2_mixer; the default one only records what was played (headless runs
// and tests), keeping a few channels so IsPlaying answers as a mixer would.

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

    static AudioDevice& Current();
    static void SetCurrent(AudioDevice* device);  // null: the recording default

protected:
    // Adds a play to the history. Bounded, and once full the oldest entry's
    // storage is reused: a sound on every letter crossed neither grows the
    // history for the whole session nor touches the heap each time.
    void Record(const AudioClip& clip, float volume, float pitch, bool loop);

private:
    std::vector<Played> history_;
};

}  // namespace Engine
