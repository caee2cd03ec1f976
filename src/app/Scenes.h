#pragma once
// The scenes the app knows, registered by name with their build index.
// Build index 0 and 1 … n belong to the quiz (its start menu and levels);
// the word game sits at 101 (the hub) and 102 (Main_Grid); scenes for
// looking at the engine live from 200 up.

#include <string>

namespace Engine {
class World;
}

namespace Lexiweave::App {

// The scene a run starts in when --scene is not given.
inline constexpr const char* kDefaultScene = "Hub";

// What the command line decides for every scene.
struct SceneOptions {
    bool advertsAvailable = true;  // the simulated adverts load (always) or never do
    std::string questionsUrl;      // every quiz level downloads its questions from here
};

void RegisterScenes(Engine::World& world, const SceneOptions& options = {});

}  // namespace Lexiweave::App
