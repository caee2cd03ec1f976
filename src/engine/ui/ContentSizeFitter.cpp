/*
 * Sets the owner's size on one axis to the minimum or preferred size LayoutUtility reports; axis 0
 * is horizontal, any other value vertical, and Unconstrained leaves the size alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(Owner(), axis)
                                         : LayoutUtility::GetPreferredSize(Owner(), axis);
    Transform().SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine
