#pragma once
// One language root of a quiz level: the round's controller and sound
// source, then the screen of content/scenes/quiz-level.json in its drawing
// order (the top bar, the question, the answers, the seats, then the panels:
// larger picture, game over, victory, pause, start, load error), with the
// seats, result tables, stars and confetti made in code (QuizLayout). The
// code finds the file's nodes by name and connects them to the round.
// Captions come from the root's captions file, and the questions from
// content/quiz/<code>/level<N>.xml unless a download replaces them.

#include <string>

#include "app/QuizScenes.h"

namespace Engine {
class SceneObject;
}

namespace Lexiweave::App {

void BuildLevelRoot(Engine::SceneObject& root, const std::string& code, int level, const QuizSceneOptions& options);

}  // namespace Lexiweave::App
