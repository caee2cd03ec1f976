#pragma once
// The word game's scene "Main_Grid", built in code: the menus' four screens
// (home, pack list, level list, the game), the top bar, the popups and the
// services of the scene, all in the 1080 × 1920 portrait layout that the
// canvas fits to any window.

#include "app/Scenes.h"

namespace Engine {
class World;
}

namespace Lexiweave::App {

inline constexpr const char* kMainGridScene = "Main_Grid";
inline constexpr int kMainGridBuildIndex = 102;

void BuildMainGrid(Engine::World& world, const SceneOptions& options);
// Starts reading, on threads of their own, the files the scene's first frame
// needs (the catalogue, the save): the hub does while it shows, so that the
// tap on the word game's card finds them read.
void ReadMainGridAhead();

}  // namespace Lexiweave::App
