#pragma once
// While one of these lives, ALSA's own error printer stays quiet. On a
// machine without a sound card, opening audio through ALSA otherwise prints
// eight "ALSA lib ..." lines to stderr before SDL answers with the one error
// the game reports itself. Does nothing where libasound is not installed.

namespace Engine {

class AlsaErrorsMuted {
public:
    AlsaErrorsMuted();
    ~AlsaErrorsMuted();
    AlsaErrorsMuted(const AlsaErrorsMuted&) = delete;
    AlsaErrorsMuted& operator=(const AlsaErrorsMuted&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace Engine
