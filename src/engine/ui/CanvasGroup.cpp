/*
 * Answers questions about one object by climbing from it towards the root and reading the enabled
 * groups on each object along the way: alphas multiply, while a single refusal decides for touches
 * and interaction. A group with ignoreParentGroups ends the climb at its own object.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i)
            if (auto* g = dynamic_cast<CanvasGroup*>(&o->ComponentAt(i)); g && g->Enabled()) {
                alpha *= g->alpha;
                stop = stop || g->ignoreParentGroups;
            }
        // Checked only after all components of this object, so a second group beside the ignoring
        // one still counts: 0.5 and 0.8 here give 0.4, whatever is above.
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i)
            if (auto* g = dynamic_cast<CanvasGroup*>(&o->ComponentAt(i)); g && g->Enabled()) {
                if (!g->blocksRaycasts) return false;
                stop = stop || g->ignoreParentGroups;
            }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::Interactable(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool stop = false;
        for (int i = 0; i < o->ComponentCount(); ++i)
            if (auto* g = dynamic_cast<CanvasGroup*>(&o->ComponentAt(i)); g && g->Enabled()) {
                if (!g->interactable) return false;
                stop = stop || g->ignoreParentGroups;
            }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine
