/*
 * Answers size queries by asking an enabled LayoutElement first and falling back to the object's
 * content. A group's answer is whatever it last stored, so nested groups must calculate before
 * their parents ask. Disabled components are skipped throughout.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

enum class Size { Min, Preferred, Flexible };

// Returns the first enabled match in component order; the dynamic cast also accepts derived
// classes, which is how a search for LayoutGroup finds concrete groups.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(&object.ComponentAt(i)); t && t->Enabled()) return t;
    return nullptr;
}

float ContentSize(SceneObject& object, int axis, Size which) {
    if (auto* group = EnabledComponent<LayoutGroup>(object)) {
        switch (which) {
            case Size::Min: return group->MinSize(axis);
            case Size::Preferred: return group->PreferredSize(axis);
            case Size::Flexible: return group->FlexibleSize(axis);
        }
    }
    // Text and pictures report only a preferred size, so without an override they have no minimum
    // and do not flex.
    if (which != Size::Preferred) return 0;
    if (auto* text = EnabledComponent<Text>(object)) return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    if (auto* image = EnabledComponent<Image>(object)) {
        Vec2 size = image->GetSprite().Size();
        return axis == 0 ? size.x : size.y;
    }
    return 0;
}

float Get(SceneObject& object, int axis, Size which) {
    if (auto* element = EnabledComponent<LayoutElement>(object)) {
        float v = which == Size::Min ? element->Min(axis)
                  : which == Size::Preferred ? element->Preferred(axis)
                                             : element->Flexible(axis);
        // Zero is a real override; only a negative value falls through to the content.
        if (v >= 0) return v;
    }
    return ContentSize(object, axis, which);
}

}  // namespace

float LayoutUtility::GetMinSize(SceneObject& object, int axis) { return Get(object, axis, Size::Min); }

float LayoutUtility::GetPreferredSize(SceneObject& object, int axis) {
    // With a minimum of 100 and a preferred size of 60 this returns 100.
    return std::max(Get(object, axis, Size::Min), Get(object, axis, Size::Preferred));
}

float LayoutUtility::GetFlexibleSize(SceneObject& object, int axis) { return Get(object, axis, Size::Flexible); }

bool LayoutUtility::TakesPartInLayout(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // A disabled LayoutElement is not found here, so its ignoreLayout has no effect.
    auto* element = EnabledComponent<LayoutElement>(object);
    return !element || !element->ignoreLayout;
}

}  // namespace Engine
