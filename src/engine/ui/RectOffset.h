#pragma once
// Insets on the four sides of a rectangle (a layout group's padding).

namespace Engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    // Total along an axis (0 = horizontal) and the inset the layout starts from (left or top).
    float Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    float Start(int axis) const { return axis == 0 ? left : top; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine
