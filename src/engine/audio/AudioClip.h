#pragma once
// A decoded sound: a WAV/OGG file under content/, or samples made in code.
// The device that plays it keeps its backend data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

}  // namespace Engine
