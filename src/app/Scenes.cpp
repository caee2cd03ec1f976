#include "app/Scenes.h"

#include "app/HubScene.h"
#include "app/UiDemoScene.h"
#include "engine/core/World.h"

namespace Lexiweave::App {

void RegisterScenes(Engine::World& world) {
    // Nothing in it: the start scene until the games' own scenes exist.
    world.Scenes().Register("Empty", 0, [](Engine::World&) {});
    world.Scenes().Register("ui-demo", 1, BuildUiDemo);
    world.Scenes().Register(kHubScene, kHubBuildIndex, BuildHub);
}

}  // namespace Lexiweave::App
