#pragma once
// Small builders for UI tests: a canvas, a fixed-size element under a parent,
// a plain texture to make sprites from, and mesh measurements.

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

namespace UiTest {

inline Engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name);
    object.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

inline Engine::SceneObject& MakeBox(const std::string& name, Engine::SceneObject& parent, Engine::Vec2 size,
                                    Engine::Vec2 position = {}) {
    Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent);
    object.Transform().SetCentered(size, position);
    return object;
}

inline Engine::Image& MakeImage(const std::string& name, Engine::SceneObject& parent, Engine::Vec2 size,
                                Engine::Color color = Engine::Color::White()) {
    Engine::Image& image = MakeBox(name, parent, size).AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

inline Engine::Sprite PlainSprite(int width = 4, int height = 4) {
    Engine::Sprite sprite;
    sprite.texture = std::make_shared<Engine::Texture>(width, height);
    return sprite;
}

// Sum of the triangles' areas (each counted once, whatever its winding).
inline float MeshArea(const Engine::VertexHelper& mesh) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    float area = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const auto& a = v[idx[t]].position;
        const auto& b = v[idx[t + 1]].position;
        const auto& c = v[idx[t + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

}  // namespace UiTest
