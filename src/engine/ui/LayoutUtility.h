#pragma once
// The sizes a layout reads for one object along one axis (0 = width,
// 1 = height): minimum, preferred and flexible. They come from the object's
// content (a layout group's values from its last calculation, a text's
// measured size, an image's sprite size; 0 otherwise), overridden by the
// values a LayoutElement sets. The preferred size is never below the minimum.

namespace Engine {

class SceneObject;

class LayoutUtility {
public:
    static float GetMinSize(SceneObject& object, int axis);
    static float GetPreferredSize(SceneObject& object, int axis);
    static float GetFlexibleSize(SceneObject& object, int axis);
    // Active, and not opted out with LayoutElement::ignoreLayout.
    static bool TakesPartInLayout(const SceneObject& object);
};

}  // namespace Engine
