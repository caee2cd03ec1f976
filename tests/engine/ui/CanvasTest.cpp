#include <gtest/gtest.h>

#include <string>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIRuntime.h"

using namespace Engine;
using UiTest::MakeBox;
using UiTest::MakeCanvas;

namespace {

// An object's rectangle in screen pixels, y up from the bottom-left.
Rect OnScreen(const SceneObject& o) {
    const Rect r = o.Transform().GetRect();
    const Matrix2D m = o.Transform().LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void ExpectRect(const Rect& got, const Rect& want, const std::string& where) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << where;
    EXPECT_NEAR(got.y, want.y, 0.01f) << where;
    EXPECT_NEAR(got.width, want.width, 0.01f) << where;
    EXPECT_NEAR(got.height, want.height, 0.01f) << where;
}

class CanvasTest : public ::testing::Test {
protected:
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = MakeCanvas("Canvas");
};

// The canvas takes the screen's shape: the reference area fits inside at the
// largest scale, and the other axis grows to the edges, so a background
// stretched over the canvas covers the screen and a centred box stays centred.
// A screen wider than tall turns the reference (1920 × 1080), so a phone held
// sideways keeps 1080 units across its short side.
TEST_F(CanvasTest, TakesTheScreensShapeAroundTheReferenceArea) {
    struct Case {
        Vec2 screen;
        Vec2 canvasSize;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 1},        // the reference shape: the reference itself
        {{360, 640}, {1080, 1920}, 1 / 3.f},
        {{1080, 2400}, {1080, 2400}, 1},        // 9:20
        {{360, 800}, {1080, 2400}, 1 / 3.f},
        {{412, 915}, {1080, 915 * 1080 / 412.f}, 412 / 1080.f},
        {{768, 1024}, {1440, 1920}, 0.5333333f},  // wider than the reference: it grows sideways
        {{1080, 1080}, {1920, 1920}, 1080 / 1920.f},  // a square is portrait
        {{1920, 1080}, {1920, 1080}, 1},          // landscape: the reference turned
        {{915, 412}, {915 * 1080 / 412.f, 1080}, 412 / 1080.f},
        {{1280, 800}, {1920, 1200}, 1280 / 1920.f},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
        world.SetScreenSize(c.screen);
        world.Step(0.016f);
        EXPECT_NEAR(canvas.Transform().Width(), c.canvasSize.x, 0.01f) << where;
        EXPECT_NEAR(canvas.Transform().Height(), c.canvasSize.y, 0.01f) << where;
        EXPECT_NEAR(canvas.Transform().LocalScale().x, c.scale, 1e-5f) << where;
        SceneObject& back = SceneObject::Create("Background", &canvas);
        back.Transform().StretchToParent();
        ExpectRect(OnScreen(back), {0, 0, c.screen.x, c.screen.y}, where + " background");
        SceneObject& box = MakeBox("Box", canvas, {300, 300});
        ExpectRect(OnScreen(box), {c.screen.x / 2 - 150 * c.scale, c.screen.y / 2 - 150 * c.scale, 300 * c.scale,
                                   300 * c.scale},
                   where + " centred box");
        world.DestroyImmediate(back);
        world.DestroyImmediate(box);
    }
}

TEST_F(CanvasTest, FitKeepsTheReferenceAreaWithBarsBesideIt) {
    canvas.GetComponent<Canvas>()->screenMatch = Canvas::ScreenMatch::Fit;
    world.SetScreenSize({360, 800});
    world.Step(0.016f);
    EXPECT_EQ(canvas.Transform().Size(), (Vec2{1080, 1920}));
    ExpectRect(OnScreen(canvas), {0, 80, 360, 640}, "fitted canvas");
}

// Objects under a safe area are laid out in the screen less its insets,
// in screen pixels whatever the scale: stretched over it, anchored to its
// top edge, or centred in it. They follow the insets and the screen when
// either changes, and nonsense insets are no insets or half the screen.
TEST_F(CanvasTest, SafeAreaLaysObjectsOutInsideTheInsets) {
    SceneObject& fill = SceneObject::Create("Fill", &canvas);
    fill.Transform().StretchToParent();
    SceneObject& bar = SceneObject::Create("Bar", &canvas);
    bar.Transform().SetAnchors({0, 1}, {1, 1});
    bar.Transform().SetPivot({0.5f, 1});
    bar.Transform().SetSizeDelta({0, 160});
    SceneObject& box = MakeBox("Box", canvas, {300, 300});
    for (SceneObject* o : {&fill, &bar, &box}) o->AddComponent<SafeArea>();
    struct Case {
        Vec2 screen;
        EdgeInsets insets;
        Rect safe;  // screen pixels, y up
    };
    const Case cases[] = {
        {{1080, 1920}, {}, {0, 0, 1080, 1920}},
        {{360, 800}, {0, 24, 0, 16}, {0, 16, 360, 760}},
        {{360, 800}, {10, 0, 20, 0}, {10, 0, 330, 800}},
        {{1080, 2400}, {0, 100, 0, 50}, {0, 50, 1080, 2250}},
        {{360, 800}, {-5, 2000, 0, std::nanf("")}, {0, 0, 360, 400}},
        {{360, 800}, {}, {0, 0, 360, 800}},
    };
    for (const Case& c : cases) {
        world.SetScreenSize(c.screen);
        world.SetSafeAreaInsets(c.insets);
        world.Step(0.016f);
        const float scale = c.screen.x / 1080;
        const std::string where = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)) +
                                  " insets " + std::to_string(c.insets.left) + "," + std::to_string(c.insets.top);
        ExpectRect(OnScreen(fill), c.safe, where + " stretched");
        ExpectRect(OnScreen(bar), {c.safe.x, c.safe.YMax() - 160 * scale, c.safe.width, 160 * scale}, where + " top bar");
        const Vec2 centre = c.safe.Center();
        ExpectRect(OnScreen(box), {centre.x - 150 * scale, centre.y - 150 * scale, 300 * scale, 300 * scale},
                   where + " centred box");
    }
}

}  // namespace
