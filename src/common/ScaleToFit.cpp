/*
 * Sets one scale for both axes, the smallest of 1 and the two parent-to-own size ratios.
 */
#include "common/ScaleToFit.h"

#include <algorithm>

namespace Lexiweave {

void ScaleToFit::Fit() {
    Engine::RectTransform& r = RectT();
    Engine::RectTransform* p = r.Parent();
    if (!p) return;
    Engine::Vec2 size = r.Size();
    Engine::Vec2 parentSize = p->Size();
    // A 200 by 100 rectangle in a 100 by 100 parent gets 0.5; a zero side is skipped, avoiding a
    // division by zero.
    float s = 1;
    if (size.x > 0) s = std::min(s, parentSize.x / size.x);
    if (size.y > 0) s = std::min(s, parentSize.y / size.y);
    r.SetLocalScale({s, s, 1});
}

}  // namespace Lexiweave
