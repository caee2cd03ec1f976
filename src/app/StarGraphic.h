#pragma once
// A star drawn as our own mesh: a fan of triangles from the centre through
// alternating outer and inner points, filling the rectangle's inscribed
// circle. Shows that a graphic can make any shape by overriding PopulateMesh.

#include "engine/ui/Graphic.h"

namespace Lexiweave::App {

class StarGraphic : public Engine::Graphic {
public:
    std::string_view TypeName() const override { return "StarGraphic"; }
    LX_CLONEABLE(StarGraphic)

    int points = 5;
    float innerRatio = 0.45f;             // inner radius over outer radius
    Engine::Color centerColor{1, 1, 1, 1};  // blended towards the graphic's colour at the tips

protected:
    void PopulateMesh(Engine::VertexHelper& vh) override;
};

}  // namespace Lexiweave::App
