#pragma once
// The hub: the scene the app opens in, with one large entry per game (the
// word puzzle and, once its scenes are registered, the quiz) and the music
// and sound switches, in the language the player picked on the quiz's menu
// (by default the device's). Where the app can close itself, the back key
// asks first, in the popup "leave".

namespace Engine {
class World;
}

namespace Lexiweave::App {

inline constexpr const char* kHubScene = "Hub";
inline constexpr int kHubBuildIndex = 101;
inline constexpr const char* kWordScene = "Main_Grid";
inline constexpr const char* kQuizStartScene = "CS_StartMenu";
inline constexpr const char* kLeavePopup = "leave";

void BuildHub(Engine::World& world);

}  // namespace Lexiweave::App
