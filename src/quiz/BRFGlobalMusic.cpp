/*
 * Decides on waking whether this object is a duplicate, and in Start keeps a survivor across scene
 * loads.
 */
#include "quiz/BRFGlobalMusic.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Brainfair {

void BRFGlobalMusic::Awake() {
    std::vector<Engine::SceneObject*> tagged;
    Owner().GetWorld().FindAllWithTag(musicTag, tagged);
    // The count includes this object.
    if (tagged.size() >= 2) Owner().GetWorld().Destroy(Owner());
}

void BRFGlobalMusic::Start() {
    if (!Owner().IsPendingDestroy()) Owner().GetWorld().DontDestroyOnLoad(Owner());
}

}  // namespace Brainfair
