/*
 * Chains an object, a child path and a component look-up and stops at the first that yields
 * nothing, so a child without a Text or an object without a Button is passed over just like a
 * missing child.
 */
#include "quiz/SceneLookups.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brainfair {

Engine::Text* ChildLabel(Engine::SceneObject* object, std::string_view path) {
    if (!object) return nullptr;
    Engine::SceneObject* child = object->Find(path);
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

// Finds the label through ChildLabel; the string is handed over only once a label exists.
void SetChildLabel(Engine::SceneObject* object, std::string text, std::string_view path) {
    if (Engine::Text* label = ChildLabel(object, path)) label->SetText(std::move(text));
}

void SetChildActive(Engine::SceneObject* object, std::string_view path, bool active) {
    if (!object) return;
    if (Engine::SceneObject* child = object->Find(path)) child->SetActive(active);
}

void SetPressable(Engine::SceneObject* object, bool pressable) {
    if (!object) return;
    if (auto* button = object->GetComponent<Engine::Button>()) button->SetInteractable(pressable);
}

}  // namespace Brainfair
