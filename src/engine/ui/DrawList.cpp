/*
 * Turns the graphics visited in draw order into one vertex array, one index array and batches of
 * neighbours that share a texture. Build drops a transparent graphic, has the others prepare their
 * mesh, then appends screen-space vertices, tinted colours and shifted indices. The arrays keep
 * their old elements during the build and are cut to the used counts at the end.
 */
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

namespace {

// Room for `count` more elements after `used`, without constructing again the
// elements a previous frame already made (the vectors are trimmed at the end).
template <class T>
T* Extend(std::vector<T>& v, size_t used, size_t count) {
    // Growing may move the storage, so the returned pointer holds only until the next call on the
    // same vector.
    if (v.size() < used + count) v.resize(used + count);
    return v.data() + used;
}

}  // namespace

void DrawListBuilder::Build(World& world, DrawList& out) {
    out.batches.clear();
    out.screenSize = world.ScreenSize();
    size_t usedVertices = 0, usedIndices = 0;
    // World (y up) to screen pixels (y down from the top).
    const Matrix2D flip{1, 0, 0, -1, 0, out.screenSize.y};

    ForEachGraphicInDrawOrder(world, [&](const GraphicInDrawOrder& item) {
        Graphic& graphic = item.graphic;
        Color material = graphic.DrawnMaterialColor();
        float alpha = material.a * item.groupAlpha;
        // Tested before PrepareForDraw so an invisible graphic costs no mesh work.
        if (alpha * graphic.GetColor().a <= 0) return;

        const Matrix2D& localToWorld = item.localToWorld;
        // The lengths of the matrix's two axis vectors: the scale along local x and y, whatever
        // the rotation, without the camera's scale.
        graphic.PrepareForDraw({std::sqrt(localToWorld.a * localToWorld.a + localToWorld.b * localToWorld.b),
                                std::sqrt(localToWorld.c * localToWorld.c + localToWorld.d * localToWorld.d)});
        const VertexHelper& mesh = graphic.Mesh();
        if (mesh.Indices().empty()) return;

        Matrix2D toScreen = flip * localToWorld;
        if (const Camera* camera = item.canvas.EventCamera())
            toScreen = flip * Matrix2D{camera->scale, 0, 0, camera->scale, camera->offset.x, camera->offset.y} * localToWorld;

        // Tints as whole numbers over 255; most graphics are untinted or only faded.
        auto factor = [](float f) { return uint32_t(Clamp01(f) * 255 + 0.5f); };
        const uint32_t fr = factor(material.r), fg = factor(material.g), fb = factor(material.b), fa = factor(alpha);
        // Adding 127 rounds to the nearest: 200 at factor 128 gives 25727 / 255 = 100, and factor
        // 255 returns v unchanged.
        auto tint = [](uint8_t v, uint32_t f) { return uint8_t((uint32_t(v) * f + 127) / 255); };

        const auto& source = mesh.Vertices();
        const size_t base = usedVertices;
        DrawVertex* dst = Extend(out.vertices, usedVertices, source.size());
        usedVertices += source.size();
        auto position = [&](const UIVertex& v) { return toScreen.Apply({v.position.x, v.position.y}); };
        // With factors of 0 to 255, the AND is 255 only when each one is 255.
        if ((fr & fg & fb & fa) == 255) {
            for (const UIVertex& v : source) *dst++ = {position(v), v.color, v.uv0};
        } else if ((fr & fg & fb) == 255) {
            for (const UIVertex& v : source) {
                Color32 c = v.color;
                c.a = tint(c.a, fa);
                *dst++ = {position(v), c, v.uv0};
            }
        } else {
            for (const UIVertex& v : source) {
                const Color32 c = v.color;
                *dst++ = {position(v), {tint(c.r, fr), tint(c.g, fg), tint(c.b, fb), tint(c.a, fa)}, v.uv0};
            }
        }

        Texture* texture = graphic.MainTexture().get();
        // Only the last batch can grow, because joining an earlier one would change what lies on
        // top: textures A, B, A make three batches.
        if (out.batches.empty() || out.batches.back().texture != texture)
            out.batches.push_back({texture, uint32_t(usedIndices), 0});
        const auto& indices = mesh.Indices();
        int* idx = Extend(out.indices, usedIndices, indices.size());
        usedIndices += indices.size();
        // Mesh indices count from the mesh's own first vertex; with 8 vertices before it, index 2
        // becomes 10.
        for (uint32_t i : indices) *idx++ = int(base) + int(i);
        out.batches.back().indexCount += uint32_t(indices.size());
    });
    out.vertices.resize(usedVertices);
    out.indices.resize(usedIndices);
}

}  // namespace Engine
