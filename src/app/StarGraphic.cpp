/*
 * Adds the centre as vertex 0 and the rim as vertices 1 to 2n, then joins them by index, so the
 * triangles depend on that order. Even rim vertices are tips, odd ones the notches between.
 */
#include "app/StarGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"

namespace Lexiweave::App {

void StarGraphic::PopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    // The floor of 3 also keeps the division by n below from meeting zero.
    const int n = std::max(points, 3);
    Engine::Rect r = Transform().GetRect();
    Engine::Vec2 c = r.Center();
    const float outer = std::min(r.width, r.height) / 2;
    const float inner = outer * innerRatio;
    const Engine::Color tip = GetColor();
    vh.AddVert({c.x, c.y, 0}, Engine::Color32::From(centerColor), {0.5f, 0.5f});
    for (int i = 0; i < 2 * n; ++i) {
        // Starts at the top and goes round counter-clockwise (y up).
        float angle = 90 * Engine::kDegToRad + float(i) * 3.14159265f / float(n);
        float radius = i % 2 == 0 ? outer : inner;
        Engine::Color color = i % 2 == 0 ? tip : Engine::Color::Lerp(tip, centerColor, 0.35f);
        vh.AddVert({c.x + std::cos(angle) * radius, c.y + std::sin(angle) * radius, 0}, Engine::Color32::From(color),
                   {0.5f, 0.5f});
    }
    // The modulo closes the ring: with n = 5, i = 9 gives triangle 0, 10, 1.
    for (int i = 0; i < 2 * n; ++i) vh.AddTriangle(0, 1 + i, 1 + (i + 1) % (2 * n));
}

}  // namespace Lexiweave::App
