#pragma once
// Base of the word puzzle's UI components: RectT() is the object's rectangle
// transform, looked up on every read.

#include "engine/core/SceneObject.h"

namespace Lexiweave {

class UIComponent : public Engine::Component {
public:
    Engine::RectTransform& RectT() const { return Transform(); }
};

}  // namespace Lexiweave
