#pragma once
// Small helpers for building scenes in code: a canvas root, fixed-size boxes
// placed around their parent's centre, shaped images, labels, buttons and
// on/off switches, in the 1080 × 1920 reference layout. Scene files make the
// same widgets through Builder().

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Lexiweave::SceneKit {

// A root object with a Canvas (reference 1080 × 1920) drawn at `sortingOrder`.
Engine::SceneObject& CanvasRoot(const std::string& name, int sortingOrder = 0);
// An object of `size` at `position` from its parent's centre.
Engine::SceneObject& Box(const std::string& name, Engine::SceneObject& parent, Engine::Vec2 size,
                         Engine::Vec2 position = {});
// An object stretched over its whole parent.
Engine::SceneObject& Fill(const std::string& name, Engine::SceneObject& parent);
Engine::Image& Shape(const std::string& name, Engine::SceneObject& parent, Engine::Vec2 size, Engine::Vec2 position,
                     Engine::Color color, Engine::Image::Shape shape = Engine::Image::Shape::Rectangle,
                     float cornerRadius = 24);
Engine::Text& Label(const std::string& name, Engine::SceneObject& parent, const std::string& text, int fontSize,
                    Engine::Vec2 size, Engine::Vec2 position = {}, Engine::Color color = Engine::Color::White(),
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false);
// A rounded button with a caption; `onClick` runs on every press.
Engine::Button& TextButton(const std::string& name, Engine::SceneObject& parent, const std::string& caption,
                           Engine::Vec2 size, Engine::Vec2 position, Engine::Color color,
                           std::function<void()> onClick, int fontSize = 56);
// An on/off switch (a rounded track with a sliding knob) with a label to its left.
Engine::Toggle& Switch(const std::string& name, Engine::SceneObject& parent, const std::string& caption,
                       Engine::Vec2 position, Engine::Color onColor);
// A settings row the size of a switch's: its label, and where the switch's
// track would be a button ("Step") that steps the player's text size on and
// shows it (TextSizeButton). Answers the row.
Engine::SceneObject& TextSizeRow(const std::string& name, Engine::SceneObject& parent, const std::string& caption,
                                 Engine::Vec2 position, Engine::Color color);

Engine::Color Hex(const char* rrggbb);

// A builder of scene files whose "shape", "label", "button", "switch" and
// "textSize" nodes are made by the functions above ("shapeButton": a shape
// pressed as a button, without a caption of its own), with captions from
// Platform::Caption (content/<book>/<language>/captions.json).
Engine::SceneBuilder Builder();

}  // namespace Lexiweave::SceneKit
