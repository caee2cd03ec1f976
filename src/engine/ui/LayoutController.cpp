#include "engine/ui/LayoutController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

LayoutController::~LayoutController() { Unregister(); }

void LayoutController::SetLayoutDirty() { Owner().GetWorld().MarkLayoutDirty(); }

void LayoutController::OnEnable() {
    if (!registered_) {
        enabled_.push_back(this);
        registered_ = true;
    }
    SetLayoutDirty();
}

void LayoutController::OnDisable() {
    Unregister();
    SetLayoutDirty();
}

void LayoutController::Unregister() {
    if (!registered_) return;
    registered_ = false;
    std::erase(enabled_, this);
}

}  // namespace Engine
