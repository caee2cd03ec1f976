/*
 * Builds clips in two ways: Load only checks that the content path resolves and keeps path and
 * name, leaving the samples empty, while FromSamples takes the samples over and works out their
 * length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& contentPath) {
    if (!ContentFolder::Resolve(contentPath)) {
        Log::Warning("[Audio] No sound file at " + contentPath);
        return nullptr;
    }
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
    // Counted before the samples are moved out below; 22050 mono samples at 44100 Hz give 0.5
    // seconds.
    clip->lengthSeconds_ = float(samples.size()) / float(clip->sampleRate_);
    clip->samples_ = std::move(samples);
    return clip;
}

float AudioClip::LengthSeconds() const { return lengthSeconds_; }

}  // namespace Engine
