#include "engine/ui/DrawList.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawListBuilder::Build(World& world, DrawList& out) {
    out.Clear();
    out.screenSize = world.ScreenSize();
    const float screenHeight = out.screenSize.y;

    ForEachGraphicInDrawOrder(world, [&](const GraphicInDrawOrder& item) {
        Graphic& graphic = item.graphic;
        Color material = graphic.MaterialColor();
        float alpha = material.a * item.groupAlpha;
        if (alpha * graphic.GetColor().a <= 0) return;

        const Matrix2D& m = item.localToWorld;
        graphic.PrepareForDraw({std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)});
        const VertexHelper& mesh = graphic.Mesh();
        if (mesh.Indices().empty()) return;

        const Camera* camera = item.canvas.EventCamera();
        bool tinted = material.r != 1 || material.g != 1 || material.b != 1 || alpha != 1;
        auto tint = [](uint8_t v, float f) { return uint8_t(std::lround(float(v) * f)); };
        const int base = int(out.vertices.size());
        for (const UIVertex& v : mesh.Vertices()) {
            Vec2 p = m.Apply({v.position.x, v.position.y});
            if (camera) p = camera->WorldToScreen(p);
            Color32 c = v.color;
            if (tinted) c = {tint(c.r, material.r), tint(c.g, material.g), tint(c.b, material.b), tint(c.a, alpha)};
            out.vertices.push_back({{p.x, screenHeight - p.y}, c, v.uv0});
        }

        Texture* texture = graphic.MainTexture().get();
        if (out.batches.empty() || out.batches.back().texture != texture)
            out.batches.push_back({texture, uint32_t(out.indices.size()), 0});
        for (uint32_t i : mesh.Indices()) out.indices.push_back(base + int(i));
        out.batches.back().indexCount += uint32_t(mesh.Indices().size());
    });
}

}  // namespace Engine
