#pragma once
// The quiz's scenes: its start menu "CS_StartMenu" at build index 0 and its
// levels "Level1" … at 1 … n. Each holds three language roots (Romanian,
// English, Spanish), of which LanguageDecider switches on the device's; a
// root says what content/quiz/<lang>/captions.json gives it (QuizCaptions),
// and a level root (QuizLevelRoot) plays the level's question file from the
// same folder.

#include <string>

namespace Engine {
class World;
}

namespace Lexiweave::App {

inline constexpr int kQuizLevelCount = 10;

struct QuizSceneOptions {
    // When set, every quiz level downloads its questions from this address
    // (once per run) instead of playing the shipped files.
    std::string questionsUrl;
    bool advertsAvailable = true;  // for the simulated adverts, when the quiz makes them
};

// The level scene names in play order ("Level1" …).
std::string QuizLevelName(int level);

void RegisterQuizScenes(Engine::World& world, const QuizSceneOptions& options = {});

// Reads the level map's file again (after a restore replaced it); nothing
// when the quiz's scenes were never registered.
void ReloadQuizLevelMap(Engine::World& world);

}  // namespace Lexiweave::App
