#include "app/AppServices.h"

#include "engine/core/World.h"
#include "platform/SoundManager.h"

namespace Lexiweave::App {

void EnsureAppServices(Engine::World& world) {
    if (!Platform::SoundService::Instance()) {
        Engine::SceneObject& sound = Engine::SceneObject::Create("SoundManager");
        sound.AddComponent<Platform::SoundManager>();
        world.DontDestroyOnLoad(sound);
    }
}

}  // namespace Lexiweave::App
