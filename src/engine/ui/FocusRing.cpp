/*
 * Builds and moves the outline that marks the selected object, made of two nested rounded bands.
 * Follow drives the rest: it calls Make when ring_ holds no object, reparents the ring when the
 * selection changes, and refits its corners through FitTo after either. Ring reads the same handle
 * back.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Selectable.h"

namespace Engine {

namespace {

// The corner radius of the control's face: the ring follows it, further out.
float FaceRadius(const SceneObject& control) {
    const Selectable* selectable = control.GetComponent<Selectable>();
    // The selectable's target graphic counts as the face, else the control's own Graphic does. A
    // face that is not an Image gives square corners.
    const Graphic* face = selectable && selectable->targetGraphic ? selectable->targetGraphic.Get() : nullptr;
    const auto* image = dynamic_cast<const Image*>(face ? face : control.GetComponent<Graphic>());
    if (!image) return 0;
    // No corner radius exceeds half the shorter side: at most 40 for a 200 by 80 face.
    const Vec2 size = image->Transform().Size();
    switch (image->GetShape()) {
        case Image::Shape::Circle:
        case Image::Shape::Ring: return std::min(size.x, size.y) / 2;
        case Image::Shape::RoundedRectangle:
        case Image::Shape::RoundedRing: return std::clamp(image->CornerRadius(), 0.f, std::min(size.x, size.y) / 2);
        case Image::Shape::Rectangle: return 0;
    }
    return 0;
}

Image& Band(SceneObject& object, float outset, float width, Color color) {
    object.Transform().StretchToParent(-outset, -outset, -outset, -outset);
    Image& band = object.AddComponent<Image>();
    band.SetShape(Image::Shape::RoundedRing);
    band.SetRingThickness(width);
    band.SetColor(color);
    band.SetRaycastTarget(false);
    return band;
}

}  // namespace

SceneObject* FocusRing::Ring() const {
    SceneObject* ring = ring_.Get();
    return ring && ring->ActiveInHierarchy() ? ring : nullptr;
}

SceneObject& FocusRing::Make(SceneObject& parent) {
    SceneObject& ring = SceneObject::Create(kName, &parent);
    ring.AddComponent<LayoutElement>().ignoreLayout = true;
    Band(ring, kGap + kLightWidth + kDarkWidth, kDarkWidth, kDark);
    // This band's parent is the ring, not the control, so the outset set by Band is replaced by an
    // inset of the dark width. The outer edges then lie 18 and 12 units outside the control.
    Band(SceneObject::Create("Light", &ring), kGap + kLightWidth, kLightWidth, kLight)
        .Transform()
        .StretchToParent(kDarkWidth, kDarkWidth, kDarkWidth, kDarkWidth);
    return ring;
}

void FocusRing::FitTo(SceneObject& ring, const SceneObject& control) {
    const float radius = FaceRadius(control);
    // Radii grow with the distance from the face to stay concentric: a face radius of 10 gives 28
    // here and 22 for the light band.
    if (auto* dark = ring.GetComponent<Image>()) dark->SetCornerRadius(radius + kGap + kLightWidth + kDarkWidth);
    if (SceneObject* light = ring.Find("Light"))
        if (auto* band = light->GetComponent<Image>()) band->SetCornerRadius(radius + kGap + kLightWidth);
}

void FocusRing::Follow(SceneObject* selected) {
    SceneObject* ring = ring_.Get();
    if (!selected) {
        if (ring && ring->ActiveSelf()) ring->SetActive(false);
        return;
    }
    // One ring, moved from control to control: steering with the keys makes nothing new.
    if (!ring) {
        ring = &Make(*selected);
        ring_ = ring;
        FitTo(*ring, *selected);
    } else if (ring->Parent() != selected) {
        ring->SetParent(selected, false);
        FitTo(*ring, *selected);
    }
    // A ring hidden by an earlier null selection comes back here, even on the same control.
    if (!ring->ActiveSelf()) ring->SetActive(true);
    // Children added to the control since go under the ring.
    if (&selected->Child(selected->ChildCount() - 1) != ring) ring->SetAsLastSibling();
}

}  // namespace Engine
