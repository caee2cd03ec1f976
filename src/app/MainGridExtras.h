#pragma once
// Parts of "Main_Grid" beyond the menus and the play field: the puzzle of
// the day's entry on the home screen, the extra-word jar round the game
// screen's extra-words badge, the level list's scrolling, the statistics
// and the pack list's pages. Each is built after the word game's
// controller, so their save members follow the controller's.

namespace Engine {
class SceneObject;
class World;
class Text;
template <class T>
class Handle;
}  // namespace Engine

namespace Lexiweave::App {

// The entry (below the pack-list button), its DailyController, and the
// solved day's panel over the game screen's wheel.
void BuildDailyEntry(Engine::SceneObject& home, Engine::SceneObject& game,
                     Engine::Handle<Engine::Text> topBarLevelText);
// The ring, the full jar's coin tag and the ExtraWordJar on `badge`.
void BuildExtraWordJar(Engine::SceneObject& badge);
// Shows the level list (laid out in rows on `levelScreen`) a screenful of rows at a time, scrolled by a drag or keys.
void BuildLevelWindow(Engine::SceneObject& levelScreen, Engine::SceneObject& levelList);
// The one-time tips (FirstTimeTips) for the game screen's hint buttons and the jar, after the jar.
void BuildFirstTimeTips(Engine::SceneObject& gameScreen);
// The word game's statistics (WordStatistics), after the daily entry whose run they read.
void BuildWordStatistics(Engine::World& world);
// Pages of three packs on the pack screen, turned by a swipe, with their dots.
void BuildPackPager(Engine::SceneObject& packScreen);

}  // namespace Lexiweave::App
