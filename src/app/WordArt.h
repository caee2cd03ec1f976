#pragma once
// The word game's drawn art, made from our shapes: coins, round icon
// buttons, letter tiles, padlocks and ticks. Shared by the scene and its pooled templates so a
// coin looks the same on the counter, in a popup and in flight.

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneBuilder.h"

namespace Lexiweave::App::WordArt {

inline constexpr Engine::Color kGold{0.98f, 0.74f, 0.18f, 1};
inline constexpr Engine::Color kGoldDark{0.80f, 0.52f, 0.06f, 1};
inline constexpr Engine::Color kInk{0.13f, 0.14f, 0.22f, 1};
inline constexpr Engine::Color kPanel{0.10f, 0.11f, 0.20f, 0.55f};
inline constexpr Engine::Color kCard{0.98f, 0.97f, 0.95f, 1};
inline constexpr Engine::Color kAccent{0.96f, 0.45f, 0.26f, 1};

// A gold coin: a disc with a darker rim and a small shine, `size` across.
Engine::SceneObject& Coin(const std::string& name, Engine::SceneObject& parent, float size, Engine::Vec2 position = {});

// A pointing hand, `size` tall, drawn from shapes: the object's centre is the
// fingertip (with a ring where it touches), so placing the object places the
// touch. It carries a CanvasGroup for fading and catches no touches.
Engine::SceneObject& PointingHand(const std::string& name, Engine::SceneObject& parent, float size);

// A padlock `size` across: a ring for the shackle over a rounded body.
Engine::SceneObject& Padlock(const std::string& name, Engine::SceneObject& parent, float size, Engine::Vec2 position,
                             Engine::Color color);
// A tick `size` across, from two rounded bars.
Engine::SceneObject& Tick(const std::string& name, Engine::SceneObject& parent, float size, Engine::Vec2 position,
                          Engine::Color color);

// A round button with a symbol or short caption on it.
Engine::Button& RoundButton(const std::string& name, Engine::SceneObject& parent, const std::string& symbol,
                            float size, Engine::Vec2 position, Engine::Color color, std::function<void()> onClick,
                            int fontSize = 56);

// The kit's scene-file builder (SceneKit::Builder) with the word game's art as
// kinds of its own: "coin" (a Coin `size` across), "hand" (a PointingHand
// `size` tall), "padlock" and "tick" (`size` across, in the node's colour).
Engine::SceneBuilder ArtBuilder();

}  // namespace Lexiweave::App::WordArt
