/*
 * Collects the top canvases, sorts them and walks each enabled one's tree from parent to child,
 * handing the enabled graphics to a visitor. Matrix, rectangle and group alpha are worked out on
 * the way down and passed to the children, so they are not computed again from the root for each
 * object.
 */
#include "engine/ui/DrawOrder.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

struct Walk {
    DrawOrderOptions options;
    DrawOrderVisitor visit;
    void* context;
    const Canvas* canvas = nullptr;

    void Object(const SceneObject& object, const Matrix2D& parentToWorld, const Rect& parentRect, float parentAlpha) {
        if (!object.ActiveSelf()) return;
        // One type test per component: a failed dynamic_cast is the costly kind.
        constexpr int kKept = 4;
        // Graphics wait here until all components are read, because a group listed after a graphic
        // still changes its alpha.
        Graphic* graphics[kKept];
        int graphicCount = 0;
        bool moreGraphics = false;
        float alpha = parentAlpha;
        const int count = object.ComponentCount();
        for (int i = 0; i < count; ++i) {
            Component& c = object.ComponentAt(i);
            if (auto* graphic = dynamic_cast<Graphic*>(&c)) {
                if (graphicCount < kKept) graphics[graphicCount++] = graphic;
                else moreGraphics = true;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(&c); group && group->Enabled()) {
                // Drops the alpha from above: with 0.5 inherited and 0.8 of its own, the group
                // draws at 0.8 instead of 0.4.
                if (group->ignoreParentGroups) alpha = parentAlpha = 1;
                alpha *= group->alpha;
            }
        }
        if (options.skipTransparent && alpha <= 0) return;

        const RectTransform& t = object.Transform();
        const Matrix2D localToWorld = parentToWorld * t.LocalMatrixIn(parentRect);
        auto show = [&](Graphic& g) {
            if (g.Enabled()) visit(context, GraphicInDrawOrder{g, *canvas, localToWorld, alpha});
        };
        for (int i = 0; i < graphicCount; ++i) show(*graphics[i]);
        if (moreGraphics) {
            // Graphics past the fourth are found by a second pass; with six, seen skips four and
            // shows the last two.
            for (int i = 0, seen = 0; i < count; ++i)
                if (auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i)); graphic && ++seen > kKept) show(*graphic);
        }
        const Rect rect = t.GetRectIn(parentRect);
        for (int i = 0; i < object.ChildCount(); ++i) Object(object.Child(i), localToWorld, rect, alpha);
    }
};

// Canvases with no canvas above them, in scene order.
void CollectTopCanvases(const SceneObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        // Stops here even if the canvas is disabled, so canvases nested in it do not count as top
        // ones and stay hidden with it.
        out.push_back(canvas);
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectTopCanvases(object.Child(i), out);
}

}  // namespace

void VisitGraphicsInDrawOrder(World& world, DrawOrderOptions options, DrawOrderVisitor visit, void* context) {
    // Kept between frames so a steady frame allocates nothing.
    thread_local std::vector<SceneObject*> roots;
    // Both lists are shared by all calls on a thread, so a visitor must not start another walk
    // while this one loops over them.
    thread_local std::vector<Canvas*> canvases;
    roots.clear();
    canvases.clear();
    world.GetRootObjects(roots);
    for (SceneObject* root : roots) CollectTopCanvases(*root, canvases);
    // Insertion sort: stable, allocation-free (std::stable_sort takes a buffer
    // every call), and there are only a handful of canvases.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);

    Walk walk{options, visit, context};
    for (Canvas* canvas : canvases) {
        if (!canvas->Enabled()) continue;
        const SceneObject& object = canvas->Owner();
        const SceneObject* parent = object.Parent();
        // A canvas may sit under ordinary objects, so the walk starts from its parent's matrix,
        // rectangle and group alpha; inactive parents were already ruled out by the collection.
        Matrix2D parentToWorld = parent ? parent->Transform().LocalToWorld() : Matrix2D::Identity();
        Rect parentRect = parent ? parent->Transform().GetRect() : Rect{};
        float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent) : 1;
        walk.canvas = canvas;
        walk.Object(object, parentToWorld, parentRect, alpha);
    }
}

}  // namespace Engine
