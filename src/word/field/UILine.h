#pragma once
// The thick line drawn through the selected letters of the letter wheel:
// one quad per segment, round caps at both ends and filled joints, in the
// graphic's colour. With the spline option the points are first replaced by
// a smooth arc-length cubic spline through them. The mesh is rebuilt only
// when the points (or the line's settings) change; the buffers are reused.

#include <vector>

#include "engine/ui/Graphic.h"

namespace Lexiweave {

class UILine : public Engine::Graphic {
public:
    std::string_view TypeName() const override { return "Lexiweave.UILine"; }
    LX_CLONEABLE(UILine)

    float thickness = 10;        // half-width; also the radius of caps and joints
    int lineRoundness = 8;       // triangles per cap or joint fan; 0 draws none
    bool cubicSpline = false;
    int cubicSplinePoints = 20;  // raised at run time when a line has more points

    UILine() { SetRaycastTarget(false); }

    const std::vector<Engine::Vec2>& LinePoints() const { return linePoints_; }
    void SetPoints(const std::vector<Engine::Vec2>& newPoints);

protected:
    void PopulateMesh(Engine::VertexHelper& vh) override;

private:
    // What the mesh was last built from besides the points.
    struct Settings {
        float thickness = 0;
        int lineRoundness = 0;
        bool cubicSpline = false;
        int cubicSplinePoints = 0;
        bool operator==(const Settings&) const = default;
    };
    Settings BuiltWith() const { return {thickness, lineRoundness, cubicSpline, cubicSplinePoints}; }

    void PopulateCircle(Engine::VertexHelper& vh, Engine::Vec2 center, Engine::Vec2 direction, float angle) const;
    void FillGap(Engine::VertexHelper& vh, Engine::Vec2 point1, Engine::Vec2 point2, Engine::Vec2 pivot, float angle) const;

    std::vector<Engine::Vec2> inputPoints_;  // as last given to SetPoints
    bool hasInput_ = false;
    Settings builtWith_;
    std::vector<Engine::Vec2> linePoints_;
    std::vector<float> xScratch_, yScratch_, xsScratch_, ysScratch_;
};

}  // namespace Lexiweave
