/*
 * Switches a component on and off and forwards its routine calls to the world of its owner.
 * Enabling goes through the owner's ActivateComponent, while disabling is carried out here.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Component::~Component() {
    // A slot of 0 or more means the world's active list still refers to this component.
    if (owner_ && updateSlot_ >= 0) owner_->GetWorld().UnregisterActive(*this);
}

RectTransform& Component::Transform() const { return Owner().Transform(); }
const std::string& Component::Name() const { return Owner().Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_) return;
    World& world = owner_->GetWorld();
    if (enabled) {
        if (owner_->ActiveInHierarchy()) owner_->ActivateComponent(*this);
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        world.UnregisterActive(*this);
        world.StopAllRoutines(*this);
        world.SafeCall(*this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    return owner_->GetWorld().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) { owner_->GetWorld().StopRoutine(id); }
void Component::StopAllRoutines() { owner_->GetWorld().StopAllRoutines(*this); }
bool Component::IsRoutineRunning(RoutineId id) const { return owner_->GetWorld().IsRoutineRunning(id); }

}  // namespace Engine
