#include "word/menus/LevelPreviewText.h"

#include <cmath>

#include "platform/Utf8Letters.h"

namespace Lexiweave {

void LevelPreviewText::PopulateMesh(Engine::VertexHelper& vh) {
    Engine::Text::PopulateMesh(vh);
    // The label's mesh is one quad per glyph, corners top-left, top-right,
    // bottom-right, bottom-left; move each quad, keeping its size, onto the circle.
    size_t n = Platform::Utf8::Length(GetText());
    if (n == 0) return;
    std::vector<Engine::UIVertex>& v = vh.Vertices();
    size_t glyphs = v.size() / 4;
    for (size_t k = 0; k < glyphs; ++k) {
        Engine::UIVertex* q = &v[k * 4];
        float w = std::fabs(q[0].position.x - q[1].position.x) / 2;
        float h = std::fabs(q[0].position.y - q[3].position.y) / 2;
        float theta = (360.f / float(n)) * float(k) * Engine::kDegToRad;
        Engine::Vec2 c{-radius_ * std::sin(theta), radius_ * std::cos(theta)};
        q[0].position = {c.x - w, c.y + h, q[0].position.z};
        q[1].position = {c.x + w, c.y + h, q[1].position.z};
        q[2].position = {c.x + w, c.y - h, q[2].position.z};
        q[3].position = {c.x - w, c.y - h, q[3].position.z};
    }
}

}  // namespace Lexiweave
