#pragma once
// The component that plays clips with a volume and pitch, through the
// current AudioDevice.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace Engine {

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
