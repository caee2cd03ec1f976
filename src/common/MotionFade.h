#pragma once
// The short fade that stands in for a shake when the player has asked for
// reduced motion (Platform::Comfort): the objects dim to a third of their
// opacity and come back, in Comfort::FadeSeconds, staying where they are.
// The routine belongs to the component that starts it.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Lexiweave {

Engine::Routine FadeDip(std::vector<Engine::Handle<Engine::SceneObject>> objects);

}  // namespace Lexiweave
