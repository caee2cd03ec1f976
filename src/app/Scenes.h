#pragma once
// The scenes the app knows, registered by name with their build index.

namespace Engine {
class World;
}

namespace Lexiweave::App {

// The scene a run starts in when --scene is not given.
inline constexpr const char* kDefaultScene = "Hub";

void RegisterScenes(Engine::World& world);

}  // namespace Lexiweave::App
