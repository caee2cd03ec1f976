/*
 * Plays the source's clip on the current device and remembers the one channel it got, so that a
 * later Stop, SetVolume or IsPlaying acts on that play.
 */
#include "engine/audio/AudioSource.h"

namespace Engine {

void AudioSource::Play() {
    if (!clip) return;
    AudioDevice& device = AudioDevice::Current();
    if (channel_ >= 0) device.Stop(channel_);
    channel_ = device.Play(*clip, mute ? 0.f : volume, pitch, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // The returned channel is not kept, so Stop and SetVolume do not reach a one-shot.
    AudioDevice::Current().Play(oneShot, mute ? 0.f : volume * volumeScale, pitch, false);
}

void AudioSource::Stop() {
    if (channel_ >= 0) AudioDevice::Current().Stop(channel_);
    channel_ = -1;
}

bool AudioSource::IsPlaying() const { return channel_ >= 0 && AudioDevice::Current().IsPlaying(channel_); }

void AudioSource::SetVolume(float v) {
    volume = v;
    if (channel_ >= 0) AudioDevice::Current().SetChannelVolume(channel_, mute ? 0.f : v);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
