#pragma once
// Opacity and touch blocking for a whole subtree: drawn alpha is multiplied
// down the tree by every group above; a group that does not block raycasts
// lets touches through its subtree; a non-interactable group disables the
// selectables below it.

#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    std::string_view TypeName() const override { return "CanvasGroup"; }
    LX_CLONEABLE(CanvasGroup)

    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of this object's groups and its ancestors' (1 with none).
    static float EffectiveAlpha(const SceneObject& object);
    // False when a group on the object or above blocks no raycasts.
    static bool BlocksRaycasts(const SceneObject& object);
    // False when a group on the object or above is not interactable.
    static bool Interactable(const SceneObject& object);
};

}  // namespace Engine
