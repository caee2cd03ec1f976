#pragma once
// Services the whole app shares across scenes, made by whichever scene loads
// first and kept from then on: the sound service (music and sound effects)
// and the notice that progress cannot be saved.

namespace Engine {
class World;
}

namespace Lexiweave::App {

void EnsureAppServices(Engine::World& world);

}  // namespace Lexiweave::App
