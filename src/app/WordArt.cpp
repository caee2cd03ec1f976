#include "app/WordArt.h"

#include "app/SceneKit.h"

namespace Lexiweave::App::WordArt {

using namespace Engine;
using namespace SceneKit;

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

Button& RoundButton(const std::string& name, SceneObject& parent, const std::string& symbol, float size,
                    Vec2 position, Color color, std::function<void()> onClick, int fontSize) {
    Button& button = TextButton(name, parent, symbol, {size, size}, position, color, std::move(onClick), fontSize);
    if (auto* face = button.Owner().GetComponent<Image>()) face->SetShape(Image::Shape::Circle);
    return button;
}

}  // namespace Lexiweave::App::WordArt
