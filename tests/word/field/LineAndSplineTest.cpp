/*
 * Checks the geometry and the arithmetic behind the line: the size of the mesh that UILine builds,
 * the spline that can round its path, and a solver for tri-diagonal systems. The line tests
 * compare vertex counts, which follow from the number of segments, joints and caps. The spline and
 * matrix tests call their classes directly and include the input that must be refused with an
 * exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/World.h"
#include "word/field/CubicSpline.h"
#include "word/field/TriDiagonalMatrixF.h"
#include "word/field/UILine.h"

using namespace Lexiweave;
using Engine::Vec2;

namespace {
struct LineTest : ::testing::Test {
    Engine::World world;
    UILine& line = Engine::SceneObject::Create("line").AddComponent<UILine>();
    // Reading the mesh also brings it up to date, which clears the dirty mark that SetPoints
    // leaves.
    int Vertices() { return line.Mesh().CurrentVertCount(); }
};
}  // namespace

TEST_F(LineTest, SingleSegmentHasTwoRoundCapsAndOneQuad) {
    line.lineRoundness = 8;
    line.SetPoints({{0, 0}, {100, 0}});
    // The segment's quad has 4 vertices. Each cap is a fan of 8 triangles with 3 vertices of their
    // own, so the total is 4 + 48 = 52, and the 18 triangles need 54 indices.
    EXPECT_EQ(Vertices(), 4 + 2 * 8 * 3);
    EXPECT_EQ(line.Mesh().CurrentIndexCount(), (2 + 2 * 8) * 3);
    line.lineRoundness = 0;
    // The points are the same as before, but the roundness is not, so the mesh has to be built
    // anew.
    line.SetPoints({{0, 0}, {100, 0}});
    EXPECT_EQ(Vertices(), 4);
}

TEST_F(LineTest, StraightPolylineHasNoJointAndATurnGetsAFan) {
    line.lineRoundness = 4;
    line.SetPoints({{0, 0}, {50, 0}, {100, 0}});
    EXPECT_EQ(Vertices(), 2 * 4 + 2 * 4 * 3);  // two quads, two caps
    line.SetPoints({{0, 0}, {50, 0}, {50, 50}});
    // The turn adds a fan of 4 triangles, 12 vertices, to the 32 of the straight line.
    EXPECT_EQ(Vertices(), 2 * 4 + 3 * 4 * 3);  // plus one joint fan
}

TEST_F(LineTest, RepeatedPointsAreDroppedAndFewerThanTwoDrawNothing) {
    // A segment between two equal points has no direction along which a quad could be laid.
    line.SetPoints({{1, 2}, {1, 2}, {5, 6}});
    EXPECT_EQ(line.LinePoints(), (std::vector<Vec2>{{1, 2}, {5, 6}}));
    line.SetPoints({{3, 3}});
    EXPECT_EQ(Vertices(), 0);
}

TEST_F(LineTest, SplineRaisesItsSampleCountToThePointCount) {
    line.cubicSpline = true;
    line.cubicSplinePoints = 2;
    line.SetPoints({{0, 0}, {50, 40}, {100, 0}});
    // The field itself is overwritten, so the raised count stays in force for later calls.
    EXPECT_EQ(line.cubicSplinePoints, 3);
    EXPECT_EQ(line.LinePoints().size(), 3u);
    std::vector<Vec2> ten;
    for (int i = 0; i < 10; ++i) ten.push_back({float(i * 10), float((i % 2) * 10)});
    line.SetPoints(ten);
    EXPECT_EQ(line.cubicSplinePoints, 10);
}

// The wheel sends its points on every pointer move; the same ones must not refit or rebuild the mesh.
TEST_F(LineTest, TheSamePointsAgainLeaveTheMeshAsItIs) {
    const std::vector<Vec2> points{{0, 0}, {60, 40}, {120, 0}, {150, 90}};
    for (bool spline : {false, true}) {
        line.cubicSpline = spline;
        line.SetPoints(points);
        // This builds the mesh and leaves it clean, so a dirty mark after the next call could only
        // come from the repeated points.
        int built = Vertices();
        line.SetPoints(points);
        EXPECT_FALSE(line.VerticesDirty()) << "spline " << spline;
        EXPECT_EQ(Vertices(), built);
        std::vector<Vec2> moved = points;
        moved.back().x += 5;
        line.SetPoints(moved);
        EXPECT_TRUE(line.VerticesDirty()) << "spline " << spline;
        // 150 + 5: with the spline on, the curve still ends exactly on the last point.
        EXPECT_FLOAT_EQ(line.LinePoints().back().x, 155);
    }
}

TEST(CubicSpline, ParametricFitOfCollinearPointsIsEvenlySpaced) {
    std::vector<float> xs, ys;
    // NaN means that no slope is prescribed at that end.
    float nan = std::numeric_limits<float>::quiet_NaN();
    CubicSpline::FitParametric({0, 1, 2}, {0, 0, 0}, 5, xs, ys, nan, nan, nan, nan);
    ASSERT_EQ(xs.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Five samples over a length of 2 leave four gaps of 0.5.
        EXPECT_NEAR(xs[size_t(i)], 0.5f * float(i), 1e-5);
        EXPECT_NEAR(ys[size_t(i)], 0, 1e-6);
    }
}

TEST(CubicSpline, InterpolatesItsKnotsAndReportsMisuse) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Sampled at its own knots, the curve must give back the values it was fitted to.
    std::vector<float> y = CubicSpline::Compute({0, 1, 2, 3}, {0, 1, 0, 1}, {0, 1, 2, 3}, nan, nan);
    EXPECT_NEAR(y[1], 1, 1e-5);
    EXPECT_NEAR(y[2], 0, 1e-5);
    CubicSpline unfitted;
    EXPECT_THROW(unfitted.Eval({0}), std::runtime_error);
    CubicSpline s({0, 1, 2}, {0, 1, 4}, nan, nan);
    // Positions must be passed in ascending order, and 0.5 after 2 goes backwards.
    EXPECT_THROW(s.Eval({2, 0.5f}), std::invalid_argument);
    EXPECT_THROW(s.Eval({-1}), std::invalid_argument);  // below the first knot
    // Unlike NaN, an infinite slope is an error.
    EXPECT_THROW(CubicSpline({0, 1}, {0, 1}, std::numeric_limits<float>::infinity(), nan), std::runtime_error);
    std::vector<float> xs, ys;
    // Two zeros are a given direction, not an open one, and a vector of no length points nowhere.
    EXPECT_THROW(CubicSpline::FitParametric({0, 1}, {0, 0}, 3, xs, ys, 0, 0, nan, nan), std::invalid_argument);
}

TEST(TriDiagonalMatrixF, SolvesDisplaysAndGuardsItsBand) {
    TriDiagonalMatrixF one(1);
    one.B[0] = 2;
    // With a single row this is 2x = 4. The right-hand side must have as many values as the matrix
    // has rows, so two are refused below.
    EXPECT_EQ(one.Solve({4}), std::vector<float>{2});
    EXPECT_THROW(one.Solve({1, 2}), std::invalid_argument);
    TriDiagonalMatrixF m(3);
    // Column 2 is two places from the diagonal in row 0, outside the band that can be stored; row
    // 1, column 0 is next to it and accepted.
    EXPECT_THROW(m.Set(0, 2, 1), std::invalid_argument);
    m.Set(1, 0, 5);
    EXPECT_FLOAT_EQ(m.A[1], 5);
    EXPECT_EQ(TriDiagonalMatrixF().ToDisplayString("", "> "), "> 0x0 Matrix");
    // The format applies to each number and the prefix to each row, while an empty matrix prints
    // its size instead.
    EXPECT_EQ(one.ToDisplayString("%.1f", "| "), "| 2.0\n");
}
