#pragma once
// The "ui-demo" scene: one screen showing every kind of widget the engine
// draws, built in code, for looking at the toolkit and for screenshots.

namespace Engine {
class World;
}

namespace Lexiweave::App {

void BuildUiDemo(Engine::World& world);

}  // namespace Lexiweave::App
