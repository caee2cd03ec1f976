/*
 * Lists the controller with its world while enabled; joining and leaving both mark layout dirty,
 * so neighbours are laid out again too.
 */
#include "engine/ui/LayoutController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

LayoutController::~LayoutController() = default;

void LayoutController::SetLayoutDirty() { Owner().GetWorld().MarkLayoutDirty(); }

void LayoutController::OnEnable() {
    listed_.Join(*this, Owner().GetWorld());
    SetLayoutDirty();
}

void LayoutController::OnDisable() {
    listed_.Leave();
    SetLayoutDirty();
}

}  // namespace Engine
