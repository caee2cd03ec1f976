#pragma once
// Keeps a label's text inside its box at every screen size: the font size
// comes down from the size authored until no word is wider than the box
// (so wrapping never has to break inside one), a label that does not wrap
// fits on its lines, and text wrapped to several lines fits the box's height. Measured
// with the font at the pixel size the canvas draws it, since glyph widths do
// not scale exactly with the screen. Refits when the text, the box or the
// screen's scale changes.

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

    void Fit();

protected:
    void Awake() override;
    void Update() override;

private:
    std::string fittedText_;
    float fittedScale_ = -1;
    Engine::Vec2 fittedSize_{-1, -1};
};

// Adds a FitCaption to every label under `root`.
void FitCaptions(Engine::SceneObject& root);

}  // namespace Lexiweave::App
