/*
 * Draws small pictures out of plain shapes, with every piece placed and sized as a fraction of the
 * size passed in, so one picture serves at many sizes. Later pieces lie over earlier ones, so the
 * order of the calls matters. The pictures' pieces take no raycasts; RoundButton, built on the
 * kit's TextButton, is the one that is clicked. ArtBuilder offers the pictures to scene files as
 * node kinds.
 */
#include "app/WordArt.h"

#include "app/SceneKit.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

namespace Lexiweave::App::WordArt {

using namespace Engine;
using namespace SceneKit;

// The disc is the coin object itself and the other pieces hang from it, so moving or hiding it
// takes them along. At size 38 the rim is 3.42 thick and the inner ring 21.28 across.
SceneObject& Coin(const std::string& name, SceneObject& parent, float size, Vec2 position) {
    Image& disc = Shape(name, parent, {size, size}, position, kGold, Image::Shape::Circle);
    disc.SetRaycastTarget(false);
    SceneObject& coin = disc.Owner();
    Image& rim = Shape("Rim", coin, {size, size}, {}, kGoldDark, Image::Shape::Ring);
    rim.SetRingThickness(size * 0.09f);
    rim.SetRaycastTarget(false);
    Image& inner = Shape("Inner", coin, {size * 0.56f, size * 0.56f}, {}, kGoldDark, Image::Shape::Ring);
    inner.SetRingThickness(size * 0.05f);
    inner.SetRaycastTarget(false);
    Shape("Shine", coin, {size * 0.16f, size * 0.16f}, {-size * 0.2f, size * 0.2f}, Color{1, 1, 0.9f, 0.85f},
          Image::Shape::Circle)
        .SetRaycastTarget(false);
    return coin;
}

SceneObject& PointingHand(const std::string& name, SceneObject& parent, float size) {
    SceneObject& hand = Box(name, parent, {size, size}, {});
    // Starts invisible; the caller raises this alpha to show the hand.
    hand.AddComponent<CanvasGroup>().alpha = 0;
    Image& ring = Shape("Touch", hand, {size * 0.42f, size * 0.42f}, {}, Color{1, 1, 1, 0.75f}, Image::Shape::Ring);
    ring.SetRingThickness(size * 0.04f);
    ring.SetRaycastTarget(false);
    // The hand leans a little, as a right hand reaching up does; it turns about the fingertip.
    SceneObject& art = Box("Art", hand, {size, size}, {});
    // Only Art is turned, so the hand object and its touch ring stay upright.
    art.Transform().SetLocalRotationZ(18);
    const Color skin{1, 0.96f, 0.90f, 1}, shade{0.05f, 0.06f, 0.13f, 0.35f}, line{0.55f, 0.47f, 0.40f, 1};
    auto part = [&](const char* part, Vec2 partSize, Vec2 at, float turn, Color color) {
        // A corner radius of half the shorter side gives fully round ends: the finger, 0.21 of the
        // size wide, gets 0.105.
        Image& piece = Shape(part, art, partSize, at, color, Image::Shape::RoundedRectangle,
                             std::min(partSize.x, partSize.y) / 2);
        piece.Transform().SetLocalRotationZ(turn);
        piece.SetRaycastTarget(false);
    };
    const float s = size;
    // A soft shadow first, then the outline and the hand over it.
    part("ShadowPalm", {s * 0.56f, s * 0.52f}, {s * 0.17f, -s * 0.66f}, 0, shade);
    part("ShadowFinger", {s * 0.24f, s * 0.56f}, {s * 0.04f, -s * 0.27f}, 0, shade);
    // The line pieces share centre and turn with the skin pieces and are 0.03 to 0.04 of the size
    // larger each way, which leaves a thin border. All three come before any skin, so no line
    // crosses where finger, thumb and palm meet.
    part("FingerLine", {s * 0.25f, s * 0.58f}, {0, -s * 0.26f}, 0, line);
    part("PalmLine", {s * 0.58f, s * 0.54f}, {s * 0.14f, -s * 0.64f}, 0, line);
    part("ThumbLine", {s * 0.2f, s * 0.4f}, {-s * 0.15f, -s * 0.58f}, 38, line);
    part("Thumb", {s * 0.16f, s * 0.36f}, {-s * 0.15f, -s * 0.58f}, 38, skin);
    part("Palm", {s * 0.54f, s * 0.5f}, {s * 0.14f, -s * 0.64f}, 0, skin);
    // The top edge lies at -0.26 + 0.275 = 0.015 of the size, so the fingertip sits on the
    // object's centre.
    part("Finger", {s * 0.21f, s * 0.55f}, {0, -s * 0.26f}, 0, skin);
    for (int k = 0; k < 3; ++k)  // the folded fingers' knuckles
        part("Knuckle", {s * 0.15f, s * 0.2f}, {s * (0.16f + 0.13f * float(k)), -s * 0.44f}, 0, skin);
    return hand;
}

SceneObject& Padlock(const std::string& name, SceneObject& parent, float size, Vec2 position, Color color) {
    SceneObject& lock = Box(name, parent, {size, size}, position);
    Image& shackle = Shape("Shackle", lock, {size * 0.56f, size * 0.62f}, {0, size * 0.18f}, color, Image::Shape::Ring);
    shackle.SetRingThickness(size * 0.1f);
    shackle.SetRaycastTarget(false);
    // The body reaches from -0.44 to 0.12 of the size in height and covers the lower part of the
    // ring, which starts at -0.13, so the arch is what shows above it.
    Shape("Body", lock, {size * 0.8f, size * 0.56f}, {0, -size * 0.16f}, color, Image::Shape::RoundedRectangle,
          size * 0.1f)
        .SetRaycastTarget(false);
    return lock;
}

SceneObject& Tick(const std::string& name, SceneObject& parent, float size, Vec2 position, Color color) {
    SceneObject& tick = Box(name, parent, {size, size}, position);
    Image& shortBar = Shape("Short", tick, {size * 0.42f, size * 0.16f}, {-size * 0.2f, -size * 0.06f}, color,
                            Image::Shape::RoundedRectangle, size * 0.08f);
    // The opposite turns make the two bars meet near their lower ends.
    shortBar.Transform().SetLocalRotationZ(-45);
    shortBar.SetRaycastTarget(false);
    Image& longBar = Shape("Long", tick, {size * 0.78f, size * 0.16f}, {size * 0.12f, size * 0.02f}, color,
                           Image::Shape::RoundedRectangle, size * 0.08f);
    longBar.Transform().SetLocalRotationZ(45);
    longBar.SetRaycastTarget(false);
    return tick;
}

Button& RoundButton(const std::string& name, SceneObject& parent, const std::string& symbol, float size,
                    Vec2 position, Color color, std::function<void()> onClick, int fontSize) {
    Button& button = TextButton(name, parent, symbol, {size, size}, position, color, std::move(onClick), fontSize);
    // With equal sides the circle's diameter is the button's size.
    if (auto* face = button.Owner().GetComponent<Image>()) face->SetShape(Image::Shape::Circle);
    return button;
}

SceneBuilder ArtBuilder() {
    SceneBuilder builder = SceneKit::Builder();
    // The art needs a parent: at a file's root it is an empty object of the node's name.
    builder.SetKind("coin", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        if (!parent) return SceneObject::Create(node.name);
        return Coin(node.name, *parent, node.size.x, node.at);
    });
    builder.SetKind("hand", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        if (!parent) return SceneObject::Create(node.name);
        SceneObject& hand = PointingHand(node.name, *parent, node.size.y);
        // PointingHand takes no position, so it is set here; the node's position is where the
        // finger points.
        hand.Transform().SetAnchoredPosition(node.at);
        return hand;
    });
    builder.SetKind("padlock", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        if (!parent) return SceneObject::Create(node.name);
        // A node without a colour gets a white padlock.
        return Padlock(node.name, *parent, node.size.x, node.at, node.color.value_or(Color::White()));
    });
    builder.SetKind("tick", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        if (!parent) return SceneObject::Create(node.name);
        return Tick(node.name, *parent, node.size.x, node.at, node.color.value_or(Color::White()));
    });
    return builder;
}

}  // namespace Lexiweave::App::WordArt
