#pragma once
// Builds the triangle mesh of a graphic: vertices with position, colour and
// texture coordinate, and triangles as index triples.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct UIVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv0;
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int CurrentVertCount() const { return int(vertices_.size()); }
    int CurrentIndexCount() const { return int(indices_.size()); }
    void AddVert(Vec3 position, Color32 color, Vec2 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int i0, int i1, int i2) {
        indices_.push_back(uint32_t(i0));
        indices_.push_back(uint32_t(i1));
        indices_.push_back(uint32_t(i2));
    }
    // Adds the four corners (in order) and the two triangles 0-1-2, 2-3-0.
    void AddQuad(const UIVertex (&corners)[4]);

    UIVertex& Vertex(int i) { return vertices_[size_t(i)]; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    std::vector<uint32_t>& Indices() { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace Engine
