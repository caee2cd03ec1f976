#pragma once
// Cutting a mesh along a straight line, for filled images: a horizontal or
// vertical fill keeps one side of a line, a radial fill the union of
// half-plane cuts around the centre. Cut triangles get new vertices with
// interpolated colour and texture coordinate, so any mesh (a sprite's quad,
// a rounded rectangle with its soft edge, a ring) fills the same way.

#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

// Appends to `out` the parts of the triangles of `in` where
// dot(p - point, normal) >= 0. `in` and `out` must be different meshes.
void ClipMeshToHalfPlane(const VertexHelper& in, Vec2 point, Vec2 normal, VertexHelper& out);

}  // namespace Engine
