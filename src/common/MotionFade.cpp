/*
 * Runs a two-part fade with a timed wait between the parts, starting one UIAnimation per object
 * for each part; objects already destroyed are passed over.
 */
#include "common/MotionFade.h"

#include "common/UIAnimation.h"
#include "platform/Comfort.h"

namespace Lexiweave {
namespace {

void FadeTo(const std::vector<Engine::Handle<Engine::SceneObject>>& objects, float alpha, float seconds) {
    for (const auto& handle : objects)
        if (Engine::SceneObject* object = handle.Get()) {
            UIAnimation& fade = UIAnimation::Alpha(*object, alpha, seconds);
            fade.style = UIAnimation::Style::Linear;
            fade.startDelay = 0;
            fade.Play();
        }
}

}  // namespace

// The handles are passed by value so that they live in the routine across the wait.
Engine::Routine FadeDip(std::vector<Engine::Handle<Engine::SceneObject>> objects) {
    const float half = Platform::Comfort::FadeSeconds / 2;
    FadeTo(objects, 0.35f, half);
    co_await Engine::WaitSeconds(half);
    FadeTo(objects, 1, half);
}

}  // namespace Lexiweave
