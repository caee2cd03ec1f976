/*
 * Hands the chosen element to the current event system on each enable; without either, the
 * selection stays unchanged.
 */
#include "quiz/BRFSelectButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace Brainfair {

void BRFSelectButton::OnEnable() {
    if (!selectedButton) return;
    if (Engine::EventSystem* selection = Engine::EventSystem::Current())
        selection->SetSelectedGameObject(selectedButton.Get());
}

}  // namespace Brainfair
