/*
 * SetPoints reduces the incoming points to a clean polyline, smooths it through a spline if asked,
 * and marks the vertices dirty. PopulateMesh turns that polyline into one quad per segment, fills
 * the wedge on the outer side of each bend and rounds both ends. The `thickness` is half the drawn
 * width, since it is laid off on both sides of the centre line.
 */
#include "word/field/UILine.h"

#include <cmath>
#include <limits>

#include "word/field/CubicSpline.h"

namespace Lexiweave {

using Engine::Vec2;

void UILine::SetPoints(const std::vector<Vec2>& newPoints) {
    // The wheel sends its points on every pointer move, the same ones while
    // the finger stays near the last letter: only a change refits and rebuilds.
    if (hasInput_ && newPoints == inputPoints_ && BuiltWith() == builtWith_) return;
    inputPoints_.assign(newPoints.begin(), newPoints.end());
    hasInput_ = true;
    linePoints_.clear();
    // A repeated point would make a segment without direction. Only neighbours are compared, so a,
    // a, b, a becomes a, b, a and a line may return to an earlier place.
    for (size_t i = 0; i < newPoints.size(); ++i)
        if (i == 0 || !(newPoints[i] == newPoints[i - 1])) linePoints_.push_back(newPoints[i]);
    // Two points stay a straight segment; the curve starts at three. The sample count is raised to
    // at least the number of points, and the raised value stays in the field for later calls.
    if (cubicSpline && linePoints_.size() > 2) {
        if (cubicSplinePoints < int(linePoints_.size())) cubicSplinePoints = int(linePoints_.size());
        xScratch_.clear();
        yScratch_.clear();
        for (Vec2 p : linePoints_) {
            xScratch_.push_back(p.x);
            yScratch_.push_back(p.y);
        }
        float nan = std::numeric_limits<float>::quiet_NaN();
        CubicSpline::FitParametric(xScratch_, yScratch_, cubicSplinePoints, xsScratch_, ysScratch_, nan, nan, nan, nan);
        linePoints_.clear();
        for (size_t i = 0; i < xsScratch_.size(); ++i) linePoints_.push_back({xsScratch_[i], ysScratch_[i]});
    }
    // Taken after the fit, which may have raised cubicSplinePoints, so it records the settings the
    // points were really built with.
    builtWith_ = BuiltWith();
    SetVerticesDirty();
}

// Draws a fan of lineRoundness triangles around `center`, starting half of `angle` to one side of
// `direction` and sweeping to the other. An angle of 180 with a roundness of 6 gives steps of 30
// degrees; a negative angle sweeps the opposite way. With a roundness of 0 the ends stay square.
void UILine::PopulateCircle(Engine::VertexHelper& vh, Vec2 center, Vec2 direction, float angle) const {
    if (lineRoundness == 0) return;
    Engine::Color32 color = Engine::Color32::From(GetColor());
    Vec2 start = direction.Rotated(angle / 2).Normalized();
    float step = angle / float(lineRoundness);
    Vec2 prev = start;
    for (int k = 1; k <= lineRoundness; ++k) {
        Vec2 next = start.Rotated(-float(k) * step).Normalized();
        int first = vh.CurrentVertCount();
        Vec2 a = center + prev * thickness, b = center + next * thickness;
        vh.AddVert({a.x, a.y, 0}, color, {0, 0});
        vh.AddVert({b.x, b.y, 0}, color, {0, 0});
        vh.AddVert({center.x, center.y, 0}, color, {0, 0});
        vh.AddTriangle(first, first + 1, first + 2);
        prev = next;
    }
}

void UILine::FillGap(Engine::VertexHelper& vh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const {
    // The midpoint of the two outer corners, seen from the pivot, points along the middle of the
    // gap; its length does not matter because the fan normalizes it.
    PopulateCircle(vh, pivot, (point1 + point2) / 2 - pivot, angle);
}

void UILine::PopulateMesh(Engine::VertexHelper& vh) {
    vh.Clear();
    const std::vector<Vec2>& p = linePoints_;
    size_t n = p.size();
    // The mesh is already cleared, so fewer than two points make the line disappear.
    if (n < 2) return;
    Engine::Color32 color = Engine::Color32::From(GetColor());
    float t = thickness;
    PopulateCircle(vh, p[0], p[0] - p[1], 180);
    bool hasPrevious = false;
    Vec2 prevDir{}, prevB{}, prevC{};
    int prevBIndex = 0, prevCIndex = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        if (p[i] == p[i + 1]) continue;
        Vec2 d = (p[i + 1] - p[i]).Normalized();
        Vec2 m = Vec2{d.y, -d.x}.Normalized();
        // For a segment heading along (1, 0), m is (0, -1): A and B lie on the +y side, C and D on
        // the -y side.
        Vec2 A = p[i] - m * t, B = p[i + 1] - m * t, C = p[i + 1] + m * t, D = p[i] + m * t;
        int first = vh.CurrentVertCount();
        for (Vec2 v : {A, B, C, D}) vh.AddVert({v.x, v.y, 0}, color, {0, 0});
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
        if (hasPrevious) {
            // The sign tells which side opens: turning from (1, 0) to (0, 1) gives 90 degrees and
            // a gap between the previous C and the new D, while a negative turn opens it between
            // the previous B and the new A.
            float turn = std::atan2(Vec2::Cross(prevDir, d), Vec2::Dot(prevDir, d));
            float degrees = turn * Engine::kRadToDeg;
            if (turn > 0) {
                if (!cubicSpline) {
                    FillGap(vh, D, prevC, p[i], degrees);
                } else {
                    // On a spline a single triangle closes the gap, reusing the quads' corner
                    // vertices and adding only the pivot.
                    int pivot = vh.CurrentVertCount();
                    vh.AddVert({p[i].x, p[i].y, 0}, color, {0, 0});
                    vh.AddTriangle(first + 3, prevCIndex, pivot);
                }
            } else if (turn < 0) {
                if (!cubicSpline) {
                    FillGap(vh, prevB, A, p[i], degrees);
                } else {
                    int pivot = vh.CurrentVertCount();
                    vh.AddVert({p[i].x, p[i].y, 0}, color, {0, 0});
                    vh.AddTriangle(prevBIndex, first, pivot);
                }
            }
        }
        hasPrevious = true;
        prevDir = d;
        prevB = B;
        prevC = C;
        // The quad's vertices go in as A, B, C, D, so B and C are first + 1 and first + 2; the
        // next join needs both their positions and their indices.
        prevBIndex = first + 1;
        prevCIndex = first + 2;
    }
    PopulateCircle(vh, p[n - 1], p[n - 1] - p[n - 2], 180);
}

}  // namespace Lexiweave
