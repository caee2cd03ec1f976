/*
 * Clips triangles one by one: whole ones are copied, those fully outside dropped, and crossing
 * ones cut into one or two new triangles. Each vertex's side of the line is computed first, and a
 * remap table then copies vertices to the output only when a triangle needs them.
 */
#include "engine/ui/MeshClip.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

UIVertex LerpVertex(const UIVertex& a, const UIVertex& b, float t) {
    // Rounds to nearest, since a plain cast would truncate and darken the channel slightly.
    auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(Lerp(float(x), float(y), t))); };
    return {{Lerp(a.position.x, b.position.x, t), Lerp(a.position.y, b.position.y, t),
             Lerp(a.position.z, b.position.z, t)},
            {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a)},
            Lerp(a.uv0, b.uv0, t)};
}

}  // namespace

void ClipMeshToHalfPlane(const VertexHelper& in, Vec2 point, Vec2 normal, VertexHelper& out) {
    const auto& verts = in.Vertices();
    const auto& idx = in.Indices();
    // Vertices kept whole are shared between the triangles that use them; only
    // the points on the cut are new.
    thread_local std::vector<int> remap;
    // Signed distance scaled by the normal's length; only its sign and ratios are used, so the
    // normal need not be unit length.
    thread_local std::vector<float> side;
    remap.assign(verts.size(), -1);
    side.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i)
        side[i] = Vec2::Dot(Vec2{verts[i].position.x, verts[i].position.y} - point, normal);
    auto keep = [&](uint32_t i) {
        if (remap[i] < 0) {
            remap[i] = out.CurrentVertCount();
            out.AddVert(verts[i]);
        }
        return remap[i];
    };

    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        uint32_t tri[3] = {idx[t], idx[t + 1], idx[t + 2]};
        int inside = 0;
        // A corner exactly on the line counts as inside.
        for (uint32_t i : tri) inside += side[i] >= 0;
        if (inside == 0) continue;
        if (inside == 3) {
            out.AddTriangle(keep(tri[0]), keep(tri[1]), keep(tri[2]));
            continue;
        }
        // One edge pass around the triangle (Sutherland–Hodgman): at most four corners.
        int poly[4];
        int n = 0;
        for (int k = 0; k < 3; ++k) {
            uint32_t a = tri[k], b = tri[(k + 1) % 3];
            float da = side[a], db = side[b];
            if (da >= 0) poly[n++] = keep(a);
            if ((da >= 0) != (db >= 0)) {
                // The signs differ here, so the divisor is never zero and f stays within 0 to 1:
                // distances 3 and -1 give 3 / 4 = 0.75 of the way from a to b.
                float f = da / (da - db);
                poly[n++] = out.CurrentVertCount();
                out.AddVert(LerpVertex(verts[a], verts[b], f));
            }
        }
        // Corners were gathered in the triangle's own order, so this fan keeps its winding; four
        // corners give triangles 0-1-2 and 0-2-3.
        for (int k = 1; k + 1 < n; ++k) out.AddTriangle(poly[0], poly[k], poly[k + 1]);
    }
}

}  // namespace Engine
