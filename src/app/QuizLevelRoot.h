#pragma once
// One language root of a quiz level, built in drawing order (later siblings
// draw over earlier ones): the round's controller and sound source, the
// heads-up display, the question, the answers, the seats, then the panels
// (larger picture, game over, victory, load error, pause, start). Places
// come from QuizLayout, captions from the root's captions file, and the
// questions from content/quiz/<code>/level<N>.xml unless a download replaces
// them.

#include <string>

#include "app/QuizScenes.h"

namespace Engine {
class SceneObject;
}

namespace Lexiweave::App {

void BuildLevelRoot(Engine::SceneObject& root, const std::string& code, int level, const QuizSceneOptions& options);

}  // namespace Lexiweave::App
