/*
 * Builds interface widgets as scene objects and hands back references to them, for scenes made in
 * code and for scene files alike. The helpers stack up: Box creates and places an object, Shape
 * and Label put a graphic on one, and TextButton, Switch and TextSizeRow are assembled from those.
 * The File functions turn a SceneNode into calls to these helpers and fill in defaults for what
 * the node leaves out. Builder registers them by kind name through NeedsParent, which handles a
 * node that has no parent.
 */
#include "app/SceneKit.h"

#include <algorithm>

#include "app/FitCaption.h"
#include "common/TextSizeButton.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "platform/Captions.h"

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
    // Larger text (the comfort setting) grows the label as far as its box allows.
    App::FitCaption::On(label.Owner()).KeepFontSize();
    return label;
}

Button& TextButton(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 size, Vec2 position,
                   Color color, std::function<void()> onClick, int fontSize) {
    Image& face = Shape(name, parent, size, position, color, Image::Shape::RoundedRectangle, size.y / 2);
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    // Clear of the rounded ends, where a caption grown by the text size would run over the edge.
    // A round button's caption keeps to the square inside the circle's curve.
    const float inset = size.x > size.y ? std::min(size.x - size.y, size.y / 4) : size.x * 0.2f;
    // A 400 × 88 button gives up min(312, 22) = 22 units, so its caption box is 378 wide. At 140 ×
    // 130 the 10 units of extra width are the limit, which leaves 130. A round 100 × 100 button
    // gives up 20 and keeps 80.
    const Vec2 captionBox{size.x - inset, size.y};
    Label("Caption", face.Owner(), caption, fontSize, captionBox, {}, Color::White(), TextAnchor::MiddleCenter, true);
    // Scene files pass nullptr here. An empty std::function must not become a listener, since
    // calling one throws std::bad_function_call.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

Toggle& Switch(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 position, Color onColor) {
    // The track is a fingertip tall (132 units: 44 CSS px on a 360-px phone).
    SceneObject& row = Box(name, parent, {640, 132}, position);
    // The caption box spans -320 to 80 and the track 100 to 320, so together they fill the row's
    // 640 units with a gap of 20 between them.
    Label("Caption", row, caption, 48, {400, 100}, {-120, 0}, Color::White(), TextAnchor::MiddleLeft, true);
    Image& track = Shape("Track", row, {220, 132}, {210, 0}, Color::White(), Image::Shape::RoundedRectangle, 66);
    Image& knob = Shape("Knob", track.Owner(), {108, 108}, {0, 0}, Color::White(), Image::Shape::Circle);
    // A press on the knob goes through to the track, which is the object that holds the Toggle.
    knob.SetRaycastTarget(false);
    Toggle& toggle = track.Owner().AddComponent<Toggle>();
    toggle.handle = &knob.Owner();
    // The knob is 108 wide, so at 44 its edge reaches 98 of the track's 110. That is the same
    // margin of 12 it has above and below in a height of 132.
    toggle.handleOffPosition = {-44, 0};
    toggle.handleOnPosition = {44, 0};
    toggle.background = &track;
    toggle.onColor = onColor;
    toggle.offColor = Color{0.55f, 0.57f, 0.62f, 1};
    toggle.transition = Selectable::Transition::None;
    return toggle;
}

SceneObject& TextSizeRow(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 position,
                         Color color) {
    // The row, the caption box and the control on the right repeat the sizes and positions in
    // Switch, so both kinds of row line up when stacked. Change them together.
    SceneObject& row = Box(name, parent, {640, 132}, position);
    // A longer caption (another language's) comes down in size to keep clear of the button.
    Text& label = Label("Caption", row, caption, 48, {400, 100}, {-120, 0}, Color::White(), TextAnchor::MiddleLeft, true);
    App::FitCaption::On(label.Owner()).ShrinkToBox();
    Button& step = TextButton("Step", row, "100%", {220, 132}, {210, 0}, color, nullptr, 40);
    auto& sizes = step.Owner().AddComponent<TextSizeButton>();
    // TextButton names its label child "Caption" and this lookup relies on it, so rename both
    // together.
    sizes.value = step.Owner().Find("Caption")->GetComponent<Text>();
    return row;
}

namespace {

// The kit's widgets need a parent: a scene file's root is a canvas or a box.
template <SceneObject& (*Make)(const SceneNode&, SceneObject&, const std::string&)>
SceneObject& NeedsParent(const SceneNode& node, SceneObject* parent, const std::string& text) {
    // Make is a template argument, so each kind gets a plain function that needs no captured
    // state. A null parent means the node is the root: its caption is dropped, but name, size and
    // position are kept.
    if (parent) return Make(node, *parent, text);
    Log::Warning("scene: the root \"" + Log::Echo(node.name) + "\" cannot be a " + node.kind + "; built as a box");
    SceneObject& root = SceneObject::Create(node.name);
    root.Transform().SetCentered(node.size, node.at);
    return root;
}

SceneObject& FileShape(const SceneNode& node, SceneObject& parent, const std::string&) {
    // value_or tells a missing value from a zero: a radius of 0 stays 0, while one that is not
    // given becomes 24.
    Image& image = Shape(node.name, parent, node.size, node.at, node.color.value_or(Color::White()),
                         node.shape.value_or(Image::Shape::Rectangle), node.radius.value_or(24));
    if (node.ring) image.SetRingThickness(*node.ring);
    return image.Owner();
}

SceneObject& FileLabel(const SceneNode& node, SceneObject& parent, const std::string& text) {
    // The font size is a plain number, so 0 stands for "not given" and becomes 48.
    Text& label = Label(node.name, parent, text, node.fontSize ? node.fontSize : 48, node.size, node.at,
                        node.color.value_or(Color::White()), node.align.value_or(TextAnchor::MiddleCenter), node.bold);
    if (node.wrap) label.SetWrap(true);
    return label.Owner();
}

SceneObject& FileButton(const SceneNode& node, SceneObject& parent, const std::string& text) {
    Button& button = TextButton(node.name, parent, text, node.size, node.at, node.color.value_or(Color::White()),
                                nullptr, node.fontSize ? node.fontSize : 56);
    if (auto* face = button.Owner().GetComponent<Image>()) {
        // TextButton has already set a rounded rectangle with a radius of half the height, so the
        // file's own values must come after it to win. The caption box does not change with them.
        if (node.shape) face->SetShape(*node.shape);  // a round icon button: "circle"
        if (node.radius) face->SetCornerRadius(*node.radius);
    }
    return button.Owner();
}

// A shape pressed as a button, whose children say what it does.
SceneObject& FileShapeButton(const SceneNode& node, SceneObject& parent, const std::string& text) {
    SceneObject& face = FileShape(node, parent, text);
    face.AddComponent<Button>().targetGraphic = face.GetComponent<Image>();
    return face;
}

SceneObject& FileSwitch(const SceneNode& node, SceneObject& parent, const std::string& text) {
    // The node's colour is the track's colour when on. Its size is not read here, because Switch
    // fixes the row at 640 × 132.
    Toggle& toggle = Switch(node.name, parent, text, node.at, node.color.value_or(Color::White()));
    return *toggle.Owner().Parent();  // the row, whose track holds the toggle
}

SceneObject& FileTextSizeRow(const SceneNode& node, SceneObject& parent, const std::string& text) {
    return TextSizeRow(node.name, parent, text, node.at, node.color.value_or(Color::White()));
}

}  // namespace

SceneBuilder Builder() {
    SceneBuilder builder;
    builder.SetKind("shape", NeedsParent<FileShape>);
    builder.SetKind("label", NeedsParent<FileLabel>);
    builder.SetKind("button", NeedsParent<FileButton>);
    builder.SetKind("shapeButton", NeedsParent<FileShapeButton>);
    builder.SetKind("switch", NeedsParent<FileSwitch>);
    builder.SetKind("textSize", NeedsParent<FileTextSizeRow>);
    builder.SetCaptions([](std::string_view key) { return Platform::Caption(key); });
    return builder;
}

}  // namespace Lexiweave::SceneKit
