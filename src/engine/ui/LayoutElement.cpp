/*
 * Passes an element's request for layout on to its world.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

void LayoutElement::SetLayoutDirty() { Owner().GetWorld().MarkLayoutDirty(); }

}  // namespace Engine
