#pragma once
// The pieces the quiz's scenes are made of: its colours, panel buttons and
// panels, the sound switch, and the clips and tones its round plays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QuizLayout.h"
#include "engine/core/Math.h"
#include "engine/ui/SceneBuilder.h"
#include "platform/SoundSynth.h"

namespace Engine {
class AnimationClip;
class AudioClip;
class Button;
class SceneObject;
class Toggle;
}  // namespace Engine

namespace Lexiweave::App {

extern const Engine::Color kAnswerColor;
inline constexpr const char* kGreen = "#2E9E62";  // going on: start, next, resume, retry
inline constexpr const char* kSlate = "#34495E";  // going back: the menu

// A clip that blends an answer's colour, fades it and scales it.
std::shared_ptr<Engine::AnimationClip> ColourClip(const char* name, float seconds, Engine::Color from, Engine::Color to,
                                                  float alphaFrom, float alphaTo, float scaleFrom, float scaleTo);
// A clip that swells to `peak` and back.
std::shared_ptr<Engine::AnimationClip> Pulse(const char* name, float seconds, float peak);
std::shared_ptr<Engine::AudioClip> Tone(const char* name, std::vector<Platform::SoundSynth::Note> notes, float seconds);

// A plain panel button whose label child is "Text", as the round expects of its answers.
Engine::Button& PanelButton(const std::string& name, Engine::SceneObject& parent, const std::string& caption,
                            Engine::Vec2 size, Engine::Vec2 at, Engine::Color color, std::function<void()> onClick,
                            int fontSize = QuizLayout::kPanelButtonFont);
// A full-screen opaque panel with its title.
Engine::SceneObject& Panel(const std::string& name, Engine::SceneObject& root, const std::string& title);
// The sound switch: the stored choice is applied to the round's sound source
// whenever one wakes, so every level starts with it.
void SoundToggle(Engine::SceneObject& root, Engine::Vec2 size, Engine::Vec2 at);
// Connects the relaxed-timer switch, kept in the comfort settings: the levels started
// after it is switched on count their questions' time down at half speed.
void ConnectRelaxedTimer(Engine::Toggle& relaxed);

// A builder of the quiz's scene files for the language root `code` ("en" …):
// SceneKit's widgets and the quiz's own kinds, "panelButton" (PanelButton),
// "panel" (Panel, its caption or text the title) and "soundToggle"
// (SoundToggle), with every caption in the root's language.
Engine::SceneBuilder QuizSceneBuilder(const std::string& code);
// Builds the children of the scene file `path`'s root into `root`, in order,
// so that they are the root's own children (a missing or refused file is
// logged by SceneFile and adds nothing). Those anchored to an edge keep
// clear of the screen's notches and bars (SafeArea).
void BuildQuizScene(const Engine::SceneBuilder& builder, const std::string& path, Engine::SceneObject& root);

}  // namespace Lexiweave::App
