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

    void Object(const SceneObject& object, const Matrix2D& parentToWorld, float parentAlpha) {
        if (!object.ActiveSelf()) return;
        int count = object.ComponentCount();
        float alpha = parentAlpha;
        for (int i = 0; i < count; ++i)
            if (auto* group = dynamic_cast<CanvasGroup*>(&object.ComponentAt(i)); group && group->Enabled()) {
                if (group->ignoreParentGroups) alpha = parentAlpha = 1;
                alpha *= group->alpha;
            }
        if (options.skipTransparent && alpha <= 0) return;
        Matrix2D localToWorld = parentToWorld * object.Transform().LocalMatrix();
        for (int i = 0; i < count; ++i)
            if (auto* graphic = dynamic_cast<Graphic*>(&object.ComponentAt(i)); graphic && graphic->Enabled())
                visit(context, GraphicInDrawOrder{*graphic, *canvas, localToWorld, alpha});
        for (int i = 0; i < object.ChildCount(); ++i) Object(object.Child(i), localToWorld, alpha);
    }
};

// Canvases with no canvas above them, in scene order.
void CollectTopCanvases(const SceneObject& object, std::vector<Canvas*>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        out.push_back(canvas);
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectTopCanvases(object.Child(i), out);
}

}  // namespace

void VisitGraphicsInDrawOrder(World& world, DrawOrderOptions options, DrawOrderVisitor visit, void* context) {
    // Kept between frames so a steady frame allocates nothing.
    thread_local std::vector<SceneObject*> roots;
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
        Matrix2D parentToWorld = parent ? parent->Transform().LocalToWorld() : Matrix2D::Identity();
        float alpha = parent ? CanvasGroup::EffectiveAlpha(*parent) : 1;
        walk.canvas = canvas;
        walk.Object(object, parentToWorld, alpha);
    }
}

}  // namespace Engine
