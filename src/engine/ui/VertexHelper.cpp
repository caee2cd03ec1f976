/*
 * Converts float colours to bytes and splits quads into two indexed triangles.
 */
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace Engine {

Color32 Color32::From(const Color& c) {
    // Clamping first keeps 1.2 at 255; 0.5 gives 127.5, rounded to 128.
    auto to8 = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.f)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
    // Read before adding, so indices start at this quad's first corner.
    int start = CurrentVertCount();
    for (const UIVertex& v : corners) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace Engine
