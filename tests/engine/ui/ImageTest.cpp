/*
 * Measures the meshes Image generates for its fills, shapes and sprite mappings: triangle area,
 * distance of vertices from the centre, and uv coordinates. Positions are local to the image, with
 * (0, 0) at its centre and y up, while texture v runs down. A soft edge shows as clear vertices
 * half a screen pixel outside the nominal outline, with solid ones inside it, so expected radii
 * and areas include that half pixel. Calling Mesh() after a setter gives the geometry for the new
 * settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"

using namespace Engine;
using namespace UiTest;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Clockwise angle from the top, in degrees 0 … 360.
float ClockwiseFromTop(Vec2 p) {
    // Passing x first turns the usual angle round, so that 0 points up and values grow clockwise:
    // (1, 0) gives 90, and (-1, 0) gives -90, which becomes 270.
    float a = std::atan2(p.x, p.y) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

struct RadialCase {
    float fill;
    float areaFraction;  // of a square: linear in the angle only between the eighths
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

}  // namespace

TEST_P(RadialFill, CoversTheSweptShareClockwiseFromTheTop) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Circle", canvas, {100, 100});
    image.SetSprite(PlainSprite());
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillAmount(GetParam().fill);

    const VertexHelper& mesh = image.Mesh();
    EXPECT_NEAR(MeshArea(mesh), 100 * 100 * GetParam().areaFraction, 1.0f);
    // Nothing beyond the fill angle: every triangle's centre lies in the swept sector.
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vec2 centre{(v[idx[t]].position.x + v[idx[t + 1]].position.x + v[idx[t + 2]].position.x) / 3,
                    (v[idx[t]].position.y + v[idx[t + 1]].position.y + v[idx[t + 2]].position.y) / 3};
        // A centre at the origin has no direction, so its angle would mean nothing.
        if (centre.Length() < 1e-3f) continue;
        EXPECT_LE(ClockwiseFromTop(centre), GetParam().fill * 360 + 0.5f) << "triangle " << t / 3;
    }
}

// At 0.1 the sweep is 36°, which meets the top edge 50 × tan 36° = 36.3 from its middle. That
// triangle has an area of 50 × 36.3 / 2 = 908 of 10000, hence 0.0908. At 0.6 the same triangle is
// added to a full half, giving 0.5908.
INSTANTIATE_TEST_SUITE_P(Image, RadialFill,
                         ::testing::Values(RadialCase{0, 0}, RadialCase{0.125f, 0.125f}, RadialCase{0.25f, 0.25f},
                                           RadialCase{0.1f, 0.0908f}, RadialCase{0.6f, 0.5908f}, RadialCase{0.625f, 0.625f}, RadialCase{0.75f, 0.75f}, RadialCase{1, 1}));

TEST(Image, RadialFillOfACircleShapeKeepsItsSoftEdge) {
    // The quiz timer: a circle emptying clockwise.
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Circle", canvas, {200, 200});
    image.SetShape(Image::Shape::Circle);
    image.SetType(Image::Type::Filled);
    // No fill method is set, so the default one must already sweep clockwise from the top for the
    // checks below to hold.
    image.SetFillAmount(0.25f);
    bool softOuterVertex = false;
    for (const UIVertex& v : image.Mesh().Vertices()) {
        // The first quarter from the top covers only positive x and y.
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_GE(v.position.y, -1e-3f);
        if (v.color.a == 0 && std::fabs(Vec2{v.position.x, v.position.y}.Length() - 100.5f) < 0.05f)
            softOuterVertex = true;
    }
    EXPECT_TRUE(softOuterVertex);
    // A quarter of a disc of radius 100.5 is about 7933. The leeway of 30 allows for straight
    // segments in place of the arc.
    EXPECT_NEAR(MeshArea(image.Mesh()), kPi * 100.5f * 100.5f / 4, 30);
}

TEST(Image, LinearFillsCutTheSpriteAndItsTextureAlike) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Bar", canvas, {200, 100});
    image.SetSprite(PlainSprite());
    image.SetType(Image::Type::Filled);

    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillAmount(0.3f);
    float maxX = -1e9f, maxU = 0;
    for (const UIVertex& v : image.Mesh().Vertices()) {
        maxX = std::max(maxX, v.position.x);
        maxU = std::max(maxU, v.uv0.x);
    }
    // The bar starts at x -100 and 30 % of its width is 60, so the cut lies at -40.
    EXPECT_NEAR(maxX, -100 + 60, 1e-3f);
    EXPECT_NEAR(maxU, 0.3f, 1e-4f);

    // The fill amount of 0.3 carries over from the horizontal case: 30 of 100 units, counted from
    // the bottom edge at -50.
    image.SetFillMethod(Image::FillMethod::Vertical);
    float maxY = -1e9f, minV = 1;
    for (const UIVertex& v : image.Mesh().Vertices()) {
        maxY = std::max(maxY, v.position.y);
        minV = std::min(minV, v.uv0.y);
    }
    EXPECT_NEAR(maxY, -50 + 30, 1e-3f);
    EXPECT_NEAR(minV, 0.7f, 1e-4f);  // texture rows run down: the bottom 30 % of the picture
}

TEST(Image, RoundedRectangleStaysInsideItsRectWithRoundCorners) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Button", canvas, {200, 100});
    image.SetShape(Image::Shape::RoundedRectangle);
    image.SetCornerRadius(80);  // more than half the height: clamped to 50

    const float fringe = 0.5f;  // half a pixel either side of the edge at scale 1
    int solid = 0;
    for (const UIVertex& v : image.Mesh().Vertices()) {
        Vec2 p{v.position.x, v.position.y};
        // Clear vertices may lie half a pixel outside the shape, while the others get only a
        // rounding allowance.
        float slack = v.color.a == 0 ? fringe + 1e-3f : 1e-3f;
        EXPECT_LE(std::fabs(p.x), 100 + slack);
        EXPECT_LE(std::fabs(p.y), 50 + slack);
        // Within a corner's square the point stays on or inside the corner's arc.
        Vec2 corner{p.x > 0 ? 50.f : -50.f, 0};
        if (std::fabs(p.x) > 50) {
            EXPECT_LE(Vec2::Distance(p, corner), 50 + slack) << p.x << "," << p.y;
        }
        solid += v.color.a == 255;
    }
    EXPECT_GE(solid, 4 * 8);  // enough points per corner to look round
    // A stadium 200 × 100 (the rectangle between the arcs plus a full circle),
    // grown by the outer half of its fringe.
    const float area = 100 * 100 + kPi * 50 * 50, perimeter = 2 * 100 + 2 * kPi * 50;
    // The stadium is about 17854 and its fringe adds 257. The tolerance of about 89 is smaller
    // than that, so a mesh without the fringe would fail.
    EXPECT_NEAR(MeshArea(image.Mesh()), area + fringe * perimeter, 0.005f * area);
}

TEST(Image, CircleHasASoftEdgeOfOneScreenPixelWhateverItsScale) {
    struct Case {
        float parentScale;
        float localFringe;  // one screen pixel in local units
    };
    // At scale 2 one local unit covers two screen pixels, so a pixel is half a unit and the clear
    // rim lies at 50.25, the solid one at 49.75.
    for (Case c : {Case{1, 1}, Case{2, 0.5f}, Case{0.5f, 2}}) {
        World world;
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& holder = MakeBox("Holder", canvas, {300, 300});
        holder.Transform().SetLocalScale({c.parentScale, c.parentScale, 1});
        Image& image = MakeImage("Dot", holder, {100, 100});
        image.SetShape(Image::Shape::Circle);

        int clear = 0, solid = 0;
        for (const UIVertex& v : image.Mesh().Vertices()) {
            // Alpha and radius sort the vertices: clear ones form the outer rim, others away from
            // the centre the inner rim, and any at the centre are not counted.
            float r = Vec2{v.position.x, v.position.y}.Length();
            if (v.color.a == 0) {
                ++clear;
                EXPECT_NEAR(r, 50 + c.localFringe / 2, 1e-3f) << "scale " << c.parentScale;
            } else if (r > 1e-3f) {
                ++solid;
                EXPECT_NEAR(r, 50 - c.localFringe / 2, 1e-3f) << "scale " << c.parentScale;
            }
        }
        EXPECT_GE(clear, 16);
        // Each clear rim vertex needs a solid partner for the fade between them.
        EXPECT_EQ(clear, solid);
    }
}

TEST(Image, SoftEdgeFollowsAScaleChangeWhenDrawn) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Dot", canvas, {100, 100});
    image.SetShape(Image::Shape::Circle);
    (void)image.Mesh();
    image.PrepareForDraw({1.02f, 1.02f});  // too small a change to matter
    EXPECT_FALSE(image.VerticesDirty());
    // Without a rebuild, a fringe made for scale 1 would be two pixels wide at scale 2.
    image.PrepareForDraw({2, 2});
    EXPECT_TRUE(image.VerticesDirty());
}

TEST(Image, RingLeavesItsMiddleEmpty) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Ring", canvas, {100, 100});
    image.SetShape(Image::Shape::Ring);
    image.SetRingThickness(10);
    // The thickness is taken inwards from the radius of 50, so the hole has radius 40, and both
    // rims may spread by half a pixel.
    for (const UIVertex& v : image.Mesh().Vertices()) {
        float r = Vec2{v.position.x, v.position.y}.Length();
        EXPECT_GE(r, 40 - 0.5f - 1e-3f);
        EXPECT_LE(r, 50 + 0.5f + 1e-3f);
    }
    // The plain ring is 900π, about 2827. The half-pixel fringe adds about 157 outside and 126
    // towards the hole, with a leeway of about 57.
    EXPECT_NEAR(MeshArea(image.Mesh()), kPi * (50 * 50 - 40 * 40) + 2 * kPi * 50 * 0.5f + 2 * kPi * 40 * 0.5f,
                0.02f * kPi * (50 * 50 - 40 * 40));
}

TEST(Image, PreserveAspectFitsTheSpriteInsideTheRect) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Flag", canvas, {300, 100});
    image.SetSprite(PlainSprite(200, 100));
    image.SetPreserveAspect(true);
    // The smaller of 300 / 200 and 100 / 100 decides, so the sprite keeps 200 × 100 and is
    // centred. In the tall rect below, 100 / 200 decides and gives 100 × 50.
    EXPECT_EQ(image.DrawRect(), (Rect{-100, -50, 200, 100}));
    image.Transform().SetSizeDelta({100, 300});
    EXPECT_EQ(image.DrawRect(), (Rect{-50, -25, 100, 50}));
    // Confirms that the mesh uses the fitted rectangle and not the full 100 × 300.
    EXPECT_NEAR(MeshArea(image.Mesh()), 100 * 50, 1e-2f);
}

TEST(Image, SpriteUvRectMapsOntoTheQuad) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Tile", canvas, {100, 100});
    Sprite sprite = PlainSprite(64, 64);
    sprite.uvRect = {0.25f, 0.5f, 0.5f, 0.25f};
    image.SetSprite(sprite);
    const auto& v = image.Mesh().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Top-left of the rectangle shows the top-left of the uv rectangle.
    EXPECT_EQ(v[0].position, (Vec3{-50, 50, 0}));
    EXPECT_NEAR(v[0].uv0.x, 0.25f, 1e-6f);
    EXPECT_NEAR(v[0].uv0.y, 0.5f, 1e-6f);
    // Vertex 2 is the opposite corner: the uv origin plus its size, 0.25 + 0.5 and 0.5 + 0.25.
    EXPECT_NEAR(v[2].uv0.x, 0.75f, 1e-6f);
    EXPECT_NEAR(v[2].uv0.y, 0.75f, 1e-6f);
}

TEST(Image, ARoundedPictureMapsItsSpriteOntoTheShape) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Avatar", canvas, {100, 100});
    Sprite sprite = PlainSprite(64, 64);
    sprite.uvRect = {0.5f, 0, 0.5f, 0.5f};  // the top-right quarter of the picture
    image.SetSprite(sprite);
    image.SetShape(Image::Shape::RoundedRectangle);
    image.SetCornerRadius(20);
    int soft = 0;
    for (const UIVertex& v : image.Mesh().Vertices()) {
        soft += v.color.a == 0;
        // u follows x and v runs down as y goes up, across the uv rectangle.
        EXPECT_NEAR(v.uv0.x, 0.5f + (v.position.x + 50) / 100 * 0.5f, 1e-5f);
        // Both formulas hold for the soft vertices as well, unclamped: a vertex at x = 50.5 has u
        // = 1.0025.
        EXPECT_NEAR(v.uv0.y, (50 - v.position.y) / 100 * 0.5f, 1e-5f);
    }
    // Makes sure the loop did meet vertices of the soft edge.
    EXPECT_GT(soft, 0);
    EXPECT_EQ(image.MainTexture(), sprite.texture);
}
