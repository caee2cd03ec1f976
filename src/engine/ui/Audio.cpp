/*
 * Builds clips, and gives sources one current device to play through. The base AudioDevice makes
 * no sound: it notes each play and works out from the world's unscaled time whether a channel
 * would still be running. Its channel table is shared by the whole process, not kept per device.
 * An AudioSource remembers the channel of its own clip, with -1 for none, and uses it for later
 * stops and volume changes.
 */
#include "engine/ui/Audio.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& contentPath) {
    if (!ContentFolder::Resolve(contentPath)) {
        Log::Warning("[Audio] No sound file at " + contentPath);
        return nullptr;
    }
    // Only path and name are filled in; nothing is decoded, so LengthSeconds() is still 0 here.
    auto clip = std::make_shared<AudioClip>();
    clip->path_ = contentPath;
    size_t slash = contentPath.find_last_of('/');
    clip->name_ = slash == std::string::npos ? contentPath : contentPath.substr(slash + 1);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate > 0 ? sampleRate : 44100;
    // Worked out before the samples are moved away: 22050 samples at 44100 last 0.5 seconds.
    clip->lengthSeconds_ = float(samples.size()) / float(clip->sampleRate_);
    clip->samples_ = std::move(samples);
    return clip;
}

float AudioClip::LengthSeconds() const { return lengthSeconds_; }

namespace {
// The recording device's idea of what is playing: channel → when it ends
// (real seconds of the current world; a negative end loops until stopped).
struct RecordingState {
    std::map<int, double> playing;
    int nextChannel = 1;
};
RecordingState& Recording() {
    static RecordingState state;
    return state;
}
double RealNow() {
    World* w = World::CurrentOrNull();
    return w ? w->Time().unscaledTime : 0;
}
AudioDevice& DefaultDevice() {
    static AudioDevice device;
    return device;
}
AudioDevice* gCurrent = nullptr;
}  // namespace

int AudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    history_.push_back({clip.Name(), volume, pitch, loop});
    RecordingState& s = Recording();
    int channel = s.nextChannel++;
    // A 3 second clip at pitch 2 ends after 1.5; a pitch of 0 or below uses the plain length.
    double length = pitch > 0 ? clip.LengthSeconds() / pitch : clip.LengthSeconds();
    s.playing[channel] = loop ? -1.0 : RealNow() + length;
    return channel;
}

void AudioDevice::Stop(int channel) { Recording().playing.erase(channel); }

void AudioDevice::SetChannelVolume(int, float) {}

bool AudioDevice::IsPlaying(int channel) const {
    auto& playing = Recording().playing;
    auto it = playing.find(channel);
    if (it == playing.end()) return false;
    return it->second < 0 || RealNow() < it->second;
}

AudioDevice& AudioDevice::Current() { return gCurrent ? *gCurrent : DefaultDevice(); }

// Not owned: the device must stay alive until another one or null is set.
void AudioDevice::SetCurrent(AudioDevice* device) { gCurrent = device; }

void AudioSource::Play() {
    if (!clip) return;
    AudioDevice& device = AudioDevice::Current();
    // Stops the earlier play first, since overwriting channel_ would leave it out of reach.
    if (channel_ >= 0) device.Stop(channel_);
    channel_ = device.Play(*clip, mute ? 0.f : volume, pitch, loop);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // The channel is not kept, so one-shots can overlap, and Stop() and SetVolume() do not affect
    // them.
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
