#include "app/Scenes.h"

#include "app/HubScene.h"
#include "app/MainGridScene.h"
#include "app/QuizScenes.h"
#include "app/UiDemoScene.h"
#include "engine/core/World.h"

namespace Lexiweave::App {

void RegisterScenes(Engine::World& world, const SceneOptions& options) {
    // Nothing in it: a quiet scene for runs that only need the engine.
    world.Scenes().Register("Empty", 200, [](Engine::World&) {});
    world.Scenes().Register("ui-demo", 201, BuildUiDemo);
    world.Scenes().Register(kHubScene, kHubBuildIndex, BuildHub);
    world.Scenes().Register(kMainGridScene, kMainGridBuildIndex,
                            [options](Engine::World& w) { BuildMainGrid(w, options); });
    RegisterQuizScenes(world, {options.questionsUrl, options.advertsAvailable});
}

}  // namespace Lexiweave::App
