#pragma once
// Sound for the engine. AudioClip is a decoded sound (WAV/OGG file under
// content/ or samples made in code); AudioSource is the component that plays
// clips with a volume and pitch. An AudioDevice does the mixing: the SDL
// backend's plays through SDL2_mixer; the default records what was played
// (headless runs and tests).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip {
public:
    // From a file under content/; null (and a warning) when missing.
    static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
    // From mono 16-bit samples made in code.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    float LengthSeconds() const;
    const std::vector<int16_t>& Samples() const { return samples_; }  // mono, for FromSamples clips
    int SampleRate() const { return sampleRate_; }
    const std::string& Path() const { return path_; }
    // Backend data (a decoded chunk); owned by the device.
    std::shared_ptr<void> backendData;

private:
    std::string name_;
    std::string path_;
    std::vector<int16_t> samples_;
    int sampleRate_ = 44100;
    float lengthSeconds_ = 0;
    friend class AudioDevice;
};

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

class AudioSource : public Component {
public:
    std::string_view TypeName() const override { return "AudioSource"; }
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();                                    // the source's clip
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float v);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int channel_ = -1;
};

}  // namespace Engine
