/*
 * Builds scene objects in layers: Box places an object, Shape and Label each put a graphic on a
 * Box, and TextButton and Switch are assembled from those. Callers get references to what was
 * made, so they can adjust it further, but not ownership.
 */
#include "app/SceneKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace Lexiweave::SceneKit {

using namespace Engine;

Color Hex(const char* rrggbb) {
    Color c;
    Color::FromHex(rrggbb, c);
    return c;
}

SceneObject& CanvasRoot(const std::string& name, int sortingOrder) {
    SceneObject& root = SceneObject::Create(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return root;
}

SceneObject& Box(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.Transform().SetCentered(size, position);
    return o;
}

SceneObject& Fill(const std::string& name, SceneObject& parent) {
    SceneObject& o = SceneObject::Create(name, &parent);
    o.Transform().StretchToParent();
    return o;
}

Image& Shape(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position, Color color, Image::Shape shape,
             float cornerRadius) {
    Image& image = Box(name, parent, size, position).AddComponent<Image>();
    image.SetShape(shape);
    image.SetCornerRadius(cornerRadius);
    image.SetColor(color);
    return image;
}

Text& Label(const std::string& name, SceneObject& parent, const std::string& text, int fontSize, Vec2 size,
            Vec2 position, Color color, TextAnchor alignment, bool bold) {
    Text& label = Box(name, parent, size, position).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    return label;
}

Button& TextButton(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 size, Vec2 position,
                   Color color, std::function<void()> onClick, int fontSize) {
    // A corner radius of half the height turns the ends into half-circles: a button 110 tall gets
    // a radius of 55.
    Image& face = Shape(name, parent, size, position, color, Image::Shape::RoundedRectangle, size.y / 2);
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    Label("Caption", face.Owner(), caption, fontSize, size, {}, Color::White(), TextAnchor::MiddleCenter, true);
    // An empty function is left out, since calling an empty std::function on a press would throw.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

Toggle& Switch(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 position, Color onColor) {
    // Within the 640-wide row the label spans -320 to 80 and the track 140 to 310, so they do not
    // overlap.
    SceneObject& row = Box(name, parent, {640, 110}, position);
    Label("Caption", row, caption, 48, {400, 100}, {-120, 0}, Color::White(), TextAnchor::MiddleLeft, true);
    Image& track = Shape("Track", row, {170, 84}, {225, 0}, Color::White(), Image::Shape::RoundedRectangle, 42);
    Image& knob = Shape("Knob", track.Owner(), {68, 68}, {0, 0}, Color::White(), Image::Shape::Circle);
    // The Toggle sits on the track, which the knob partly covers; keeping the knob out of touch
    // hits leaves the track as the thing that is touched.
    knob.SetRaycastTarget(false);
    Toggle& toggle = track.Owner().AddComponent<Toggle>();
    toggle.handle = &knob.Owner();
    // Centred at 43, the 68-wide knob reaches 77 of the track's half-width of 85. That leaves 8
    // units at the end, the same as above and below it in the 84-unit height.
    toggle.handleOffPosition = {-43, 0};
    toggle.handleOnPosition = {43, 0};
    toggle.background = &track;
    toggle.onColor = onColor;
    toggle.offColor = Color{0.55f, 0.57f, 0.62f, 1};
    toggle.transition = Selectable::Transition::None;
    return toggle;
}

}  // namespace Lexiweave::SceneKit
