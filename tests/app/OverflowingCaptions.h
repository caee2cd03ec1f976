#pragma once
// The labels of a world whose words (or, for a label that does not wrap,
// lines) are wider than their box, measured with the font at the pixel size
// the screen draws it. Each problem names the label, the piece and the width.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace TestSupport {

inline std::vector<std::string> SplitText(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, at);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

inline std::vector<std::string> OverflowingCaptions(Engine::World& world) {
    std::vector<std::string> problems;
    std::vector<Engine::SceneObject*> pending;
    world.GetRootObjects(pending);
    while (!pending.empty()) {
        Engine::SceneObject* o = pending.back();
        pending.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (int i = 0; i < o->ChildCount(); ++i) pending.push_back(&o->Child(i));
        auto* text = o->GetComponent<Engine::Text>();
        if (!text || text->GetText().empty()) continue;
        const Engine::Canvas* canvas = text->GetCanvas();
        const float scale = canvas ? canvas->ScaleFactor() : 1;
        // At the size it is drawn: its font size, or larger for a player who chose larger text.
        const int drawn = text->DrawnSize();
        const int raster = std::max(1, int(std::lround(float(drawn) * scale)));
        auto font = Engine::Font::Get(raster, text->Bold());
        if (!font) continue;
        const float toLocal = float(drawn) / float(raster);
        const float width = o->Transform().Size().x;
        for (const std::string& line : SplitText(text->GetText(), '\n'))
            for (const std::string& piece : text->Wrap() ? SplitText(line, ' ') : std::vector<std::string>{line})
                if (font->MeasureWidth(piece) * toLocal > width + 0.5f)
                    problems.push_back(o->Path() + ": \"" + piece + "\" is wider than " + std::to_string(int(width)));
    }
    return problems;
}

}  // namespace TestSupport
