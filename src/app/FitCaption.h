#pragma once
// Keeps a label's text inside its box at every screen size: the font size
// comes down from the size authored until no word is wider than the box
// (so wrapping never has to break inside one), a label that does not wrap
// fits on its lines, and text wrapped to several lines fits the box's height. Measured
// with the font at the pixel size the canvas draws it, since glyph widths do
// not scale exactly with the screen. With a text scale above 1 the label
// grows by it where its box has room, and no further than the box allows
// (a label whose box follows its text, by a ContentSizeFitter, grows freely).
// Refits when the text, the box, the screen's scale or the text scale changes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Text;
}

namespace Lexiweave::App {

class FitCaption : public Engine::Component {
public:
    std::string_view TypeName() const override { return "FitCaption"; }
    LX_CLONEABLE(FitCaption)

    int maxFontSize = 0;  // 0: the label's font size when it wakes
    int minFontSize = 12;
    // The label's FitCaption, added when it has none (one that shrinks). A
    // label has one: a second one added makes the first shrink and does nothing itself.
    static FitCaption& On(Engine::SceneObject& label);
    // Makes it one that keeps the label's font size (a size set on the label
    // later becomes the one it keeps): only its growth by the text scale is
    // held to the box, and it is never drawn smaller than its font size.
    void KeepFontSize();
    // Makes it one that shrinks the label to its box, down from the font size it keeps.
    void ShrinkToBox();
    bool Shrinks() const { return shrinks_; }
    void Fit();

protected:
    void Awake() override;
    void Update() override;

private:
    // The font sizes Fit picks from: [minFontSize, maxFontSize], or for a
    // label that does not shrink, those whose drawn size is its font size or more.
    int SmallestSize(const Engine::Text& text) const;

    bool shrinks_ = true;
    int setSize_ = 0;  // the font size Fit last gave the label
    std::string fittedText_;
    float fittedScale_ = -1;
    Engine::Vec2 fittedSize_{-1, -1};
    float fittedTextScale_ = -1;
};

// Gives every label under `root` a FitCaption that shrinks it to its box.
void FitCaptions(Engine::SceneObject& root);

}  // namespace Lexiweave::App
