#pragma once
// Services the whole app shares across scenes, made by whichever scene loads
// first and kept from then on: the sound service (music and sound effects),
// the save points of the settings and the quiz's level map (StoreSavePoints)
// and the notice that progress cannot be saved. Each call also sets the
// world's text scale from the saved text size.

namespace Engine {
class World;
}

namespace Lexiweave::App {

void EnsureAppServices(Engine::World& world);

// After a backup code replaced the progress files: the settings, the sound
// switches, the text size and the quiz's level map are read again, and the word game
// starts afresh at its home screen (its save registry read anew).
void ReloadRestoredProgress(Engine::World& world);

}  // namespace Lexiweave::App
