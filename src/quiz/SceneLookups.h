#pragma once
// Small look-ups the quiz's round makes in its scene elements. Each is a
// no-op (or answers null) when the element or the child is missing.

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
class Text;
}  // namespace Engine

namespace Brainfair {

// The text label of `object`'s child at `path`.
Engine::Text* ChildLabel(Engine::SceneObject* object, std::string_view path = "Text");
void SetChildLabel(Engine::SceneObject* object, std::string text, std::string_view path = "Text");
void SetChildActive(Engine::SceneObject* object, std::string_view path, bool active);
// Whether `object`'s button takes presses.
void SetPressable(Engine::SceneObject* object, bool pressable);

}  // namespace Brainfair
