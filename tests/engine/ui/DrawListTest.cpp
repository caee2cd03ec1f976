/*
 * Each test builds a small scene in a fresh World, flattens it with DrawListBuilder::Build and
 * inspects the vertices, indices and batches that come out. What was drawn, and in which order, is
 * mostly read from the colour of a batch's first vertex or from its texture, so objects that must
 * be told apart get sprites with textures of their own. The World is declared before any object is
 * made, because the helpers that create canvases take no world. The last test builds the same
 * scene several times into one list to measure allocations.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using namespace UiTest;

namespace {

// Follows the batch's firstIndex into the index array, then that index into the vertex array.
// Nothing is bounds-checked here, so callers assert the number of batches first.
Color32 FirstColorOf(const DrawList& list, size_t batch) {
    return list.vertices[size_t(list.indices[list.batches[batch].firstIndex])].color;
}

}  // namespace

TEST(DrawList, CanvasesDrawInAscendingSortOrder) {
    World world;
    // The canvas with the higher order is created first, so creation order and sort order disagree
    // and drawing in creation order would fail.
    SceneObject& front = MakeCanvas("Front", 5);
    MakeImage("Red", front, {100, 100}, {1, 0, 0, 1}).SetSprite(PlainSprite());
    SceneObject& back = MakeCanvas("Back", -1);
    MakeImage("Blue", back, {100, 100}, {0, 0, 1, 1}).SetSprite(PlainSprite());

    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.batches.size(), 2u);  // two textures
    EXPECT_EQ(FirstColorOf(list, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(FirstColorOf(list, 1), (Color32{255, 0, 0, 255}));
}

TEST(DrawList, TreeDrawsParentsBeforeChildrenAndSiblingsInOrder) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Image& panel = MakeImage("Panel", canvas, {400, 400}, {1, 0, 0, 1});
    MakeImage("First", panel.Owner(), {100, 100}, {0, 1, 0, 1});
    Image& second = MakeImage("Second", panel.Owner(), {100, 100}, {0, 0, 1, 1});
    // Moves Second ahead of First under the panel, so the expected order is red, blue, green
    // although First was created earlier.
    second.Owner().SetAsFirstSibling();
    for (Image* image : {&panel, panel.Owner().Find("First")->GetComponent<Image>(), &second})
        image->SetSprite(PlainSprite());  // a texture each: one batch each, in drawing order

    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(FirstColorOf(list, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(FirstColorOf(list, 1), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(FirstColorOf(list, 2), (Color32{0, 255, 0, 255}));
}

TEST(DrawList, VerticesAreScreenPixelsFromTheTopLeft) {
    struct Case {
        Vec2 screen;
        Vec2 topLeft;  // of a 100 × 100 sprite centred 250 px right of and 350 px above the canvas centre
        float size;
    };
    // On the full screen the canvas centre is (540, 960). The tile's centre is 250 right and 350
    // up, at (790, 610) with y counted down, and half its size less gives (740, 560). The second
    // screen is half as large each way, so position and size halve too.
    for (Case c : {Case{{1080, 1920}, {740, 560}, 100}, Case{{540, 960}, {370, 280}, 50}}) {
        World world;
        world.SetScreenSize(c.screen);
        SceneObject& canvas = MakeCanvas("Canvas");
        Image& image = MakeImage("Tile", canvas, {100, 100});
        image.Transform().SetAnchoredPosition({250, 350});
        image.SetSprite(PlainSprite());

        DrawList list;
        DrawListBuilder::Build(world, list);
        EXPECT_EQ(list.screenSize, c.screen);
        ASSERT_EQ(list.vertices.size(), 4u);
        // Vertex 0 is the top-left corner and vertex 2 the one diagonally opposite, so these two
        // fix both the place and the size of the quad.
        EXPECT_NEAR(list.vertices[0].position.x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(list.vertices[0].position.y, c.topLeft.y, 1e-3f);
        EXPECT_NEAR(list.vertices[2].position.x, c.topLeft.x + c.size, 1e-3f);
        EXPECT_NEAR(list.vertices[2].position.y, c.topLeft.y + c.size, 1e-3f);
    }
}

TEST(DrawList, ACameraCanvasGoesThroughItsCamera) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Camera camera{{10, 20}, 0.5f};
    canvas.GetComponent<Canvas>()->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas.GetComponent<Canvas>()->worldCamera = &camera;
    // The tile sits in the middle of a 1080 × 1920 canvas, so its top-left corner is (540 - 50,
    // 960 + 50), with y counted upwards.
    MakeImage("Tile", canvas, {100, 100}).SetSprite(PlainSprite());

    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.vertices.size(), 4u);
    // The top-left corner, world (490, 1010), lands at (10 + 245, 20 + 505) up from the bottom.
    EXPECT_NEAR(list.vertices[0].position.x, 255, 1e-3f);
    // Draw list y runs down from the top, so 525 up from the bottom of the screen becomes 1395.
    EXPECT_NEAR(list.vertices[0].position.y, 1920 - 525, 1e-3f);
}

TEST(DrawList, CanvasGroupAlphaAndMaterialColourMultiplyTheColour) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& outer = MakeBox("Outer", canvas, {500, 500});
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = MakeBox("Inner", outer, {400, 400});
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = MakeImage("Tile", inner, {100, 100}, {1, 1, 1, 0.8f});
    image.SetSprite(PlainSprite());
    // Half of 255 is 127.5 and the test expects 128, so the conversion to bytes has to round and
    // not cut off.
    image.SetMaterialColor({1, 0.5f, 1, 1});
    SceneObject& own = MakeBox("Own", inner, {100, 100});
    // Cuts the chain of groups here: the image below keeps alpha 255 where it would otherwise
    // inherit 0.5 × 0.5.
    own.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    MakeImage("Opaque", own, {50, 50}).SetSprite(PlainSprite());

    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(FirstColorOf(list, 0), (Color32{255, 128, 255, 51}));  // 0.8 × 0.5 × 0.5 of 255
    EXPECT_EQ(FirstColorOf(list, 1), (Color32{255, 255, 255, 255}));
}

TEST(DrawList, HiddenThingsAreLeftOut) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    // Whatever must stay hidden is red and the one visible image is green, so the loop at the end
    // needs to look at the red channel alone. Each hidden image has a different reason to be left
    // out.
    SceneObject& inactive = MakeBox("Inactive", canvas, {100, 100});
    MakeImage("UnderInactive", inactive, {10, 10}, {1, 0, 0, 1});
    inactive.SetActive(false);
    SceneObject& transparent = MakeBox("Transparent", canvas, {100, 100});
    transparent.AddComponent<CanvasGroup>().alpha = 0;
    MakeImage("UnderTransparent", transparent, {10, 10}, {1, 0, 0, 1});
    MakeImage("Disabled", canvas, {10, 10}, {1, 0, 0, 1}).SetEnabled(false);
    MakeImage("Invisible", canvas, {10, 10}, {1, 0, 0, 0});
    SceneObject& offCanvas = MakeCanvas("OffCanvas");
    offCanvas.GetComponent<Canvas>()->SetEnabled(false);
    MakeImage("OnDisabledCanvas", offCanvas, {10, 10}, {1, 0, 0, 1});
    SceneObject& loose = SceneObject::Create("NoCanvas");
    MakeImage("OutsideAnyCanvas", loose, {10, 10}, {1, 0, 0, 1});
    MakeImage("Shown", canvas, {10, 10}, {0, 1, 0, 1});

    DrawList list;
    DrawListBuilder::Build(world, list);
    // An empty list would pass the loop below without testing anything.
    ASSERT_FALSE(list.vertices.empty());
    for (const DrawVertex& v : list.vertices) EXPECT_EQ(v.color.r, 0) << "a hidden graphic was drawn";
}

TEST(DrawList, ConsecutiveMeshesWithTheSameTextureShareABatch) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
    Sprite a = PlainSprite(), b = PlainSprite();
    // In drawing order the textures are a, a, none, none, a, b. A3 cannot join the first batch,
    // because the two shapes are drawn between them, so four batches remain.
    MakeImage("A1", canvas, {10, 10}).SetSprite(a);
    MakeImage("A2", canvas, {10, 10}).SetSprite(a);
    MakeImage("Shape1", canvas, {10, 10});
    MakeImage("Shape2", canvas, {10, 10}).SetShape(Image::Shape::Circle);
    MakeImage("A3", canvas, {10, 10}).SetSprite(a);
    MakeImage("B", canvas, {10, 10}).SetSprite(b);

    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.batches.size(), 4u);
    EXPECT_EQ(list.batches[0].texture, a.texture.get());
    // Two quads of two triangles each make 2 × 6 indices.
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_EQ(list.batches[1].texture, nullptr);
    EXPECT_EQ(list.batches[2].texture, a.texture.get());
    EXPECT_EQ(list.batches[3].texture, b.texture.get());
    uint32_t next = 0;
    // Batches must cover the index array without gap or overlap: each starts where the one before
    // ended, and the last ends at the array's end.
    for (const DrawBatch& batch : list.batches) {
        EXPECT_EQ(batch.firstIndex, next);
        next += batch.indexCount;
    }
    EXPECT_EQ(next, list.indices.size());
    for (int i : list.indices) EXPECT_LT(size_t(i), list.vertices.size());
}

TEST(DrawList, SecondBuildOfASteadySceneAllocatesNothing) {
    World world;
    SceneObject& canvas = MakeCanvas("Canvas", 1);
    SceneObject& other = MakeCanvas("Other", 0);
    SceneObject& group = MakeBox("Group", canvas, {600, 600});
    group.AddComponent<CanvasGroup>().alpha = 0.7f;
    for (int i = 0; i < 20; ++i) {
        Image& image = MakeImage("Item" + std::to_string(i), group, {40, 40});
        image.SetShape(i % 2 ? Image::Shape::RoundedRectangle : Image::Shape::Circle);
    }
    Image& timer = MakeImage("Timer", other, {100, 100});
    timer.SetShape(Image::Shape::Ring);
    timer.SetType(Image::Type::Filled);
    timer.SetFillAmount(0.6f);
    MakeImage("Picture", other, {100, 100}).SetSprite(PlainSprite());
    Text& label = MakeBox("Label", other, {400, 100}).AddComponent<Text>();
    label.SetText("ȘARPE ÎN ȚARĂ");

    DrawList list;
    {
        // The inner block ends this counter before the later builds, which are measured by a
        // counter of their own.
        TestSupport::AllocationCounter first;
        DrawListBuilder::Build(world, list);
        EXPECT_GT(first.Count(), 0) << "the counter must see the first build's allocations";
    }
    size_t vertices = list.vertices.size();
    // The timer ticks on: its mesh is rebuilt into the storage it already has.
    timer.SetFillAmount(0.55f);
    // Takes in the change to 0.55, so that going back to 0.6 leaves a real change for the measured
    // build. That build needs no more room than the first one did, which the equal vertex count
    // confirms.
    DrawListBuilder::Build(world, list);
    timer.SetFillAmount(0.6f);
    // Created after SetFillAmount, so it counts what the build itself allocates and not what the
    // setter may do.
    TestSupport::AllocationCounter warm;
    DrawListBuilder::Build(world, list);
    EXPECT_EQ(warm.Count(), 0);
    EXPECT_EQ(list.vertices.size(), vertices);
}
